#include "Tessary/main-window-lists/items/views/ListColumn.h"

#include "Tessary/main-window-lists/charts/Readouts.h"
#include "Tessary/main-window-lists/charts/Tracks.h"
#include "Tessary/main-window-lists/charts/UseSentence.h"
#include "Tessary/main-window-lists/common/HoverButton.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/Swatch.h"
#include "Tessary/main-window-lists/items/rows/TypeSummary.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

constexpr double sectionHeaderHeight = 46;
constexpr double rowHeight = 41;
constexpr double foldLineHeight = 29;
constexpr double timeWidth = 58;
constexpr double gapAroundChart = 10;
constexpr double nameSpacing = 8;
// Between a line's first column and the gap before its chart.
constexpr double leadingPadding = 6;
// Between a section's name and the link that goes below it where the window is narrow.
constexpr double linkLineSpacing = 2;
constexpr double sidePadding = 28;
// How far a highlight reaches past the content, which stays in line with the header.
constexpr double overhang = 8;

// Builds the pieces of the column. The rows that are yet to be built share it.
struct Builder {
    std::shared_ptr<const Listing> owner;
    Action rowClicked;
    double chartWidth;
    double width; // within the column's padding
    const Listing& list = *owner;
    ListState& state = list.state;
    const Ink& ink = list.ink;

    // The three columns that every line of the list keeps to.
    View line(const View& leading, const View& chart, const View& time, Qt::Alignment align = {}) const {
        return Row{{.spacing = gapAroundChart, .align = align},
                   leading.frame({.minWidth = 0, .maxWidth = unlimited, .align = Qt::AlignLeft})
                       .padding({.right = leadingPadding}),
                   chart.width(chartWidth),
                   time.fixed().width(timeWidth, Qt::AlignRight)};
    }

    View header() const {
        const TextStyle small{.size = 11, .color = ink.sub(), .lines = 2};
        TextStyle caption = small;
        caption.spoken = list.index->caption(list.inSpan, list.total, true);
        const View figures = Column{{.spacing = 6},
                                    Text(list.title(), small),
                                    BigReadout(list.total, ink, 38),
                                    Text(list.index->caption(list.inSpan, list.total), caption)};
        const BucketClock& clock = list.clock();
        const View chart = Column{
            {.spacing = 4}, chartHint(), selectableChart(), TrackAxis(clock.ticks(), clock.count, ink, clock.isWeek())};
        return line(figures, chart, Row{{}}, Qt::AlignBottom).padding({.bottom = 14});
    }

    // The hint may run on above the times, for the chart alone is often too narrow for it.
    View chartHint() const {
        const TextStyle style{.size = 10.5, .color = ink.sub()};
        const double timeColumn = gapAroundChart + timeWidth;
        if (!state.span)
            return Text(L("Drag across to look at part of it"), style).padding({.right = -timeColumn});
        const Action showAll = list.fading([&state = state] { state.clearSpan(); });
        return Row{{}, Text(list.title(), style), Spacer{8}, LinkButton(L("Show All"), showAll, style.size).fixed()};
    }

    View selectableChart() const {
        const BucketClock& clock = list.clock();
        const auto drag = [&state = state, clock](QPointF from, QPointF to, QSizeF size) {
            state.drag(clock.bucketAt(from.x(), size.width()), clock.bucketAt(to.x(), size.width()));
        };
        const auto end = [&state = state, count = clock.count](QPointF from, QPointF to, QSizeF) {
            state.endDrag(to.x() - from.x(), count);
        };
        const View bars = list.chart(stacks(list.rows, clock.count, ink), 64, clock.grid());
        return PointerArea(bars.described(L("Time by type")), {.dragged = drag, .dragEnded = end}).id(u"chart"_s);
    }

    View sectionChart(const Section& section) const {
        BarStacks bars = stacks(section.rows, list.clock().count, ink);
        for (std::vector<BarPart>& parts : bars) {
            for (BarPart& part : parts)
                part.color.setAlphaF(0.6F);
        }
        return list.chart(std::move(bars), 12, list.clock().grid(), false);
    }

    View link() const {
        const Action open = [&model = list.model] { model.setTab(TodayModel::Tab::websites); };
        return LinkButton(L("Counted by site in Websites"), open, 11);
    }

    View sectionName(const Section& section) const {
        return Row{{.spacing = nameSpacing},
                   Swatch(section.tag, ink),
                   Text(label(section.tag), {.size = 12, .weight = QFont::DemiBold, .color = ink.ink()}).fixed(),
                   list.total > 0
                       ? Text(percentText(section.seconds / list.total), {.size = 10.5, .color = ink.sub()}).fixed()
                       : View()};
    }

    // What the first of the three columns leaves to a section's name.
    double leadingWidth() const { return width - 2 * gapAroundChart - chartWidth - timeWidth - leadingPadding; }

    // The browsers' section of the apps list links to the websites list: beside its name, or below it where a narrow
    // window leaves too little room beside it for the whole link.
    bool linkGoesBelow(const Section& section) const {
        return list.kind() == ListKind::apps && section.tag == SiteTag::browser &&
               sectionName(section).extent().ideal + nameSpacing + link().extent().ideal > leadingWidth();
    }

    View websitesLink() const {
        const auto browsers = std::ranges::find(list.sections, SiteTag::browser, &Section::tag);
        return browsers != list.sections.end() && linkGoesBelow(*browsers) ? View() : link();
    }

    View linkBelow(const Section& section) const {
        // In line with the section's label.
        const double indent = Swatch(section.tag, ink).extent().ideal + nameSpacing;
        return linkGoesBelow(section) ? link().padding({.left = indent, .top = linkLineSpacing}) : View();
    }

    double headerHeight(const Section& section) const {
        return sectionHeaderHeight + linkBelow(section).heightAt(leadingWidth());
    }

    View sectionHeader(const Section& section) const {
        const View name =
            Row{{.spacing = nameSpacing},
                sectionName(section),
                list.kind() == ListKind::apps && section.tag == SiteTag::browser ? websitesLink() : View()};
        const Text time(InstrumentSheet::hm(section.seconds), {.size = 12,
                                                               .weight = QFont::Medium,
                                                               .color = ink.skin.ink().color(0.85),
                                                               .spoken = Fmt::spokenDuration(section.seconds)});
        // The header stays in sight, and with it the focus, also when the other sections come back above it.
        const Action toggle = list.fading([&state = state, &pane = list.pane, tag = section.tag] {
            state.toggleFilter(tag);
            if (auto* host = qobject_cast<ViewHost*>(&pane))
                host->reveal(u'\n' + rawValue(tag));
        });
        // The plate covers the link too where it goes below the name, as the header is one thing to click.
        const HoverButton button(Column{{}, line(name, sectionChart(section), time), linkBelow(section)}, ink,
                                 {overhang, 5, overhang, 5}, toggle,
                                 {.selected = state.filter == section.tag, .role = ButtonRole::toggle});
        return Column{{.spacing = 7}, button, Hairline(ink.hair())}.height(headerHeight(section), Qt::AlignBottom);
    }

    View rowTime(Seconds seconds) const {
        if (seconds < secondsPerMinute)
            return Text(L("<1 min"), {.size = 11, .weight = QFont::Medium, .color = ink.sub()});
        return Text(InstrumentSheet::hm(seconds),
                    {.weight = QFont::Medium, .color = ink.ink(), .spoken = Fmt::spokenDuration(seconds)});
    }

    View highlighted(const View& content, SiteTag tag) const {
        const RGB tone = ink.skin.tone(tag);
        return content.background(Fill(tone.color(0.16), 6))
            .overlay(Fill(tone.color(), 1).width(2.5).padding(0, 6), Qt::AlignLeft);
    }

    View rowView(const ItemRow& row) const {
        const bool selected = state.picked == row.id();
        const TextStyle nameStyle{
            .weight = selected ? QFont::Medium : QFont::Normal, .color = ink.ink(), .elide = Qt::ElideMiddle};
        const View naming = Row{
            {.spacing = 10},
            RowIcon(list.icon(row), 20),
            Column{{.spacing = 2},
                   Text(row.name(), nameStyle),
                   // A long sentence in a narrow window is set a point smaller rather than cut short.
                   Text(UseSentence::of(*row.item, list.clock()), {.size = 11, .color = ink.sub(), .minScale = 0.9})}};
        const View content = line(naming, list.chart(row, 20, list.clock().grid()), rowTime(row.seconds))
                                 .padding(overhang, 0)
                                 .height(rowHeight);
        const Action pick = [&state = state, id = row.id(), clicked = rowClicked] {
            state.togglePick(id);
            clicked();
        };
        return HoverButton(selected ? highlighted(content, row.tag()) : content, ink, {}, pick,
                           {.selected = selected, .focusable = false, .role = ButtonRole::listItem})
            .contextMenu(list.commands.menu(row.id()))
            .padding(-overhang, 0);
    }

    View foldLine(SiteTag tag, std::span<const ItemRow> folded) const {
        const View content =
            Text(L("%1$d more under a minute, %2$@ in all", folded.size(), Fmt::duration(totalOf(folded))),
                 {.size = 11, .color = ink.sub()})
                .padding({.left = 30})
                .fillWidth()
                .height(foldLineHeight);
        return HoverButton(content, ink, {.left = overhang, .right = overhang},
                           list.fading([&state = state, tag] { state.more.insert(tag); }));
    }
};

std::vector<LazyRow> linesOf(const std::shared_ptr<const Builder>& builder) {
    std::vector<LazyRow> lines;
    for (const Section& section : builder->list.sections) {
        if (!builder->state.shows(section))
            continue;
        // No row's id begins with a line feed.
        const QString id = u'\n' + rawValue(section.tag);
        // Heard as a list of its own, named as the header names it, so that a row is counted among its section's.
        lines.push_back({id, builder->headerHeight(section),
                         [builder, &section] { return builder->sectionHeader(section); }, label(section.tag)});

        const std::span<const ItemRow> visible = builder->state.visibleRows(section);
        for (const ItemRow& row : visible)
            lines.push_back({row.id(), rowHeight, [builder, &row] { return builder->rowView(row); }});

        if (const auto folded = std::span(section.rows).subspan(visible.size()); !folded.empty())
            lines.push_back({.id = id + u" folded"_s,
                             .height = foldLineHeight,
                             .make = [=, tag = section.tag] { return builder->foldLine(tag, folded); },
                             .beside = true});
    }
    return lines;
}

View columnOf(const Builder& builder) {
    return Column{{},
                  builder.header(),
                  Hairline(builder.ink.hair()),
                  // The pane around the column bears the tab's name, so what holds its sections needs none.
                  LazyColumn(linesOf(std::make_shared<Builder>(builder)))}
        .padding({.left = sidePadding, .top = 22, .right = sidePadding, .bottom = 40});
}

} // namespace

ListColumn::ListColumn(const std::shared_ptr<const Listing>& listing, const Action& rowClicked)
    : View(ScrollView({.takesKeys = false}, WithWidth([=](double width) {
                          return columnOf(
                              {listing, rowClicked, std::round(chartWidth(width)), width - 2 * sidePadding});
                      }))) {}

double ListColumn::chartWidth(double columnWidth) {
    const double room = columnWidth - 60;
    return room < 560 ? std::max(0.32 * room, 96.0) : std::min(0.42 * room, 560.0);
}

#include "Tessary/main-window-lists/items/views/ItemInspector.h"

#include "Tessary/main-window-lists/charts/Readouts.h"
#include "Tessary/main-window-lists/charts/Tracks.h"
#include "Tessary/main-window-lists/charts/UseSentence.h"
#include "Tessary/main-window-lists/common/HoverButton.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/common/Swatch.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/base/Lists.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

constexpr int mostChildren = 12;
constexpr int hoursBetweenLabels = 6;
// A page's focus ring reaches this far past the column on either side, so that it runs through neither its name nor its
// time.
constexpr double ringRoom = 4;

View typePicker(const Listing& list, const ItemRow& row) {
    const bool unsorted = row.tag() == SiteTag::other;
    const Color color = unsorted ? Color(Color::link) : list.ink.sub();
    const QString value = unsorted ? L("Sort…") : label(row.tag());
    const View content = Row{{.spacing = 5},
                             Swatch(row.tag(), list.ink, 7),
                             Text(value, {.size = 11, .color = color}),
                             Symbol(u"chevron.up.chevron.down"_s, {.size = 9, .color = color})};
    return HoverButton(content, list.ink, {5, 3, 5, 3}, {},
                       {.name = L("Type, %@", value), .help = L("Type"), .menu = list.commands.typeMenu(row.id())});
}

View header(const Listing& list, const ItemRow& row) {
    const TextStyle name{
        .size = 14, .weight = QFont::DemiBold, .color = list.ink.ink(), .elide = Qt::ElideMiddle, .lines = 2};
    return Row{{.spacing = 10},
               RowIcon(list.icon(row), 30),
               Column{{.spacing = 2},
                      Text(row.name(), name),
                      list.commands.offersTypePicker(row.id()) ? typePicker(list, row) : View()}};
}

View timeAndShare(const Listing& list, const ItemRow& row) {
    const auto inSpan = std::ranges::find(list.inSpan, row.item, &ItemRow::item);
    const Seconds shown = inSpan == list.inSpan.end() ? 0 : inSpan->seconds;
    const int percent = truncated(100 * shown / std::max(list.total, 1.0));
    return Readable(Column{{},
                           BigReadout(shown, list.ink, 34),
                           Text(L("%d%% of this time", percent), {.size = 11, .color = list.ink.sub()})});
}

View chart(const Listing& list, const ItemRow& row) {
    const BucketClock& clock = list.clock();
    const std::vector<AxisLabel> labels =
        clock.hourly() ? BucketClock::hourTicks(clock.count, hoursBetweenLabels) : clock.ticks();
    return Column{{.spacing = 3}, list.chart(row, 46, 0), TrackAxis(labels, clock.count, list.ink, clock.isWeek())};
}

View facts(const Listing& list, const Detail::Item& item) {
    const BucketClock& clock = list.clock();
    const auto moment = [&](Seconds at) { return Fmt::date(at, clock.hourly() ? "jmm" : "MMMd jmm", clock.calendar); };
    return Column{{.spacing = 7},
                  clock.hourly() ? View() : ReadoutRow(L("Pattern"), UseSentence::of(item, clock), list.ink),
                  ReadoutRow(L("First seen"), moment(item.first), list.ink),
                  ReadoutRow(L("Last seen"), moment(item.last), list.ink),
                  item.visits > 1 ? ReadoutRow(L("Times back"), QString::number(item.visits), list.ink) : View()};
}

View childLine(const Listing& list, const Detail::Item& child) {
    const QString time = InstrumentSheet::hm(child.seconds);
    const View line =
        Row{{.spacing = 6},
            Text(child.name, {.size = 11.5, .color = list.ink.skin.ink().color(0.85), .elide = Qt::ElideMiddle}),
            Spacer{},
            Text(time, {.size = 10.5, .color = list.ink.sub()}).fixed()}
            .padding(0, 3);
    if (!list.commands.offersChildMenu(child.id))
        return line.help(child.id);
    // Somebody without a mouse reaches the same menu with Tab and Space.
    const MenuBuilder menu = list.commands.childMenu(child.id);
    return PlainButton(line.padding(ringRoom, 0), {},
                       {.name = child.name + u", "_s + Fmt::spokenDuration(child.seconds),
                        .help = child.id,
                        .cornerRadius = 4,
                        .menu = menu})
        .padding(-ringRoom, 0)
        .contextMenu(menu);
}

View children(const Listing& list, const ItemRow& row) {
    const std::vector<const Detail::Item*> found = list.index->children(row, list.state.query);
    if (found.empty())
        return {};
    const QString heading = list.kind() == ListKind::websites ? L("Pages") : L("Windows");
    const auto beyond = std::ssize(found) - mostChildren;
    return Column{
        {},
        Text(heading, {.size = 11, .weight = QFont::Medium, .color = list.ink.sub()}).padding({.bottom = 6}),
        ForEach(atMost(mostChildren, found), [&](const Detail::Item* child) { return childLine(list, *child); }),
        beyond > 0 ? Text(L("%d more", beyond), {.size = 10.5, .color = list.ink.sub()}).padding({.top = 2}) : View()};
}

View actions(const Listing& list, const ItemRow& row) {
    const auto link = [](const RowCommands::Command& command) { return LinkButton(command.title, command.run, 12); };
    return Column{{.spacing = 8}, ForEach(list.commands.actions(row.id()), link)};
}

} // namespace

ItemInspector::ItemInspector(const Listing& list, const ItemRow& row)
    : View(Column{{},
                  header(list, row),
                  timeAndShare(list, row).padding({.top = 16}),
                  chart(list, row).padding({.top = 16}),
                  facts(list, *row.item).padding({.top = 16}),
                  children(list, row).padding({.top = 20}),
                  actions(list, row).padding({.top = 22})}) {}

#include "Tessary/main-window-lists/items/views/SummaryInspector.h"

#include "Tessary/main-window-lists/charts/Tracks.h"
#include "Tessary/main-window-lists/common/HoverButton.h"
#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-lists/items/rows/TypeSummary.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

View typeLine(const Listing& list, const TypeSummary::Line& line, bool comparing) {
    const Ink& ink = list.ink;
    ListState& state = list.state;
    const bool listed = !state.filter || state.filter == line.tag;
    const View texts =
        Row{{.spacing = 6},
            Text(label(line.tag), {.size = 12, .color = listed ? ink.ink() : ink.sub()}).fillWidth(),
            Text(InstrumentSheet::hm(line.seconds),
                 {.size = 11.5, .color = ink.skin.ink().color(0.9), .spoken = Fmt::spokenDuration(line.seconds)})
                .fixed(),
            Text(line.figure, {.size = comparing ? 10 : 10.5, .color = ink.sub(), .spoken = line.spokenFigure})
                .fixed()
                .width(comparing ? 52 : 30, Qt::AlignRight)};
    const View content = Column{{.spacing = 4}, texts, Gauge(line.share, ink.tag(line.tag), ink, {.leastWidth = 2})};
    const Action toggle = list.fading([&state, tag = line.tag] { state.toggleFilter(tag); });
    return HoverButton(content, ink, {7, 5, 7, 5}, toggle, {.selected = state.filter == line.tag})
        .id(rawValue(line.tag));
}

View summaryOf(const Listing& list) {
    const Ink& ink = list.ink;
    // A part of the period has no counterpart in the period before.
    const std::vector<Detail::TypeTotal> before = list.state.span ? TypeReport::Totals() : list.model.before();
    const bool comparing = !before.empty();
    const TypeSummary summary(list.sections, before);

    const TextStyle headline{.size = 15, .weight = QFont::DemiBold, .color = ink.ink(), .lines = TextStyle::anyLines};
    const View caption = Text(list.model.beforeLabel(), {.size = 10.5, .color = ink.sub()}).fillWidth(Qt::AlignRight);
    const View lines =
        Column{{.spacing = 11},
               ForEach(summary.lines, [&](const TypeSummary::Line& line) { return typeLine(list, line, comparing); })};
    return Column{{},
                  Text(list.title(), {.size = 11, .color = ink.sub()}),
                  summary.headline.isEmpty() ? View() : Text(summary.headline, headline).padding({.top = 6}),
                  comparing && !summary.lines.empty() ? caption.padding({.top = 14}) : View(),
                  lines.padding({.top = comparing ? 6.0 : 18.0}),
                  Text(L("Select a row to see when it happened, its pages, and what to do with it."),
                       {.size = 11, .color = ink.sub(), .lines = TextStyle::anyLines})
                      .padding({.top = 22})};
}

} // namespace

SummaryInspector::SummaryInspector(const Listing& list) : View(summaryOf(list)) {}

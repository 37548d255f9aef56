#include "Tessary/main-window-lists/patterns/PatternsPane.h"

#include "Tessary/main-window-lists/patterns/PatternCards.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/Kit.h"
#include "core/looks/SkinBackdrop.h"
#include "core/records/text/L.h"

namespace {

constexpr int daysUntilPatterns = 7;

} // namespace

PatternsPane::PatternsPane(TodayModel& model, const Ink& ink) : Pane(model, ink) {
    connect(&model, &TodayModel::patternsChanged, this, &ViewHost::refresh);
}

View PatternsPane::body() {
    return (model().findings().empty() ? emptyState() : cards()).background(Drawing::of(SkinBackdrop{ink().skin}));
}

View PatternsPane::emptyState() const {
    const QString reason =
        model().needsHistoryAccess()
            ? L("Allow Full Disk Access in Settings › Sources so Velmora can read your last four weeks, and patterns "
                "appear right away.")
            : L("Patterns appear after %d days with your screens and sleep. Nothing to do but live them.",
                daysUntilPatterns);
    return EmptyState(L("No patterns yet"), u"chart.bar.xaxis"_s, reason);
}

View PatternsPane::cards() const {
    const View column =
        Column{{.spacing = 14},
               Text(L("Each one compares two kinds of your own days. Nothing here is advice, just what your days say."),
                    {.color = ink().sub(), .lines = TextStyle::anyLines}),
               model().habits().empty() ? View() : HabitsBox(model().habits(), ink()),
               ForEach(model().findings(), [&](const Finding& finding) { return FindingCard(finding, ink()); })};
    return ScrollView({}, column.padding(28).frame({.maxWidth = 1100, .align = Qt::AlignLeft}));
}

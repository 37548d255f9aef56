#include "Tessary/main-window-lists/patterns/PatternCards.h"

#include "Tessary/main-window-lists/charts/Tracks.h"
#include "Tessary/main-window-lists/common/Swatch.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/base/Lists.h"
#include "core/records/text/L.h"

namespace {

constexpr int mostHabits = 6;
constexpr int hoursPerDay = 24;
constexpr int hoursBetweenLines = 3;

// A chart between two columns of text, so that the charts of a card line up.
struct Columns {
    double leading;
    double trailing;

    View line(const View& first, const View& chart, const View& last) const {
        return Row{{.spacing = 14}, first.width(leading, Qt::AlignLeft), chart, last.width(trailing, Qt::AlignLeft)};
    }
};

constexpr Columns habitColumns{150, 260};
constexpr Columns findingColumns{190, 230};

View card(const QString& title, const Views& lines, const Ink& ink) {
    const Text heading(title,
                       {.size = 15, .weight = QFont::DemiBold, .color = ink.ink(), .lines = TextStyle::anyLines});
    return Readable(Card(Column{{.spacing = 12}, heading, lines}.fillWidth().padding(16), ink.face()), 12);
}

View remark(const QString& text, const Ink& ink) {
    return Text(text, {.size = 11, .color = ink.sub(), .lines = TextStyle::anyLines});
}

View habitLine(const TypeReport::Habit& habit, const Ink& ink) {
    const View name = Row{
        {.spacing = 7}, Swatch(habit.tag, ink), Text(label(habit.tag), {.weight = QFont::Medium, .color = ink.ink()})};
    const TrackBars chart(plainStacks(habit.hours, ink.tag(habit.tag)), ink,
                          {.cap = std::ranges::max(habit.hours), .height = 22, .grid = hoursBetweenLines});
    return habitColumns.line(name, chart, remark(habit.sentence(), ink));
}

Views habitLines(const std::vector<TypeReport::Habit>& habits, const Ink& ink) {
    Views lines =
        ForEach(atMost(mostHabits, habits), [&](const TypeReport::Habit& habit) { return habitLine(habit, ink); });
    const TrackAxis axis(BucketClock::hourTicks(hoursPerDay, hoursBetweenLines), hoursPerDay, ink);
    lines.push_back(habitColumns.line(Row{{}}, axis, Row{{}}));
    return lines;
}

Views barLines(const std::vector<Finding::Bar>& bars, const Ink& ink) {
    // Shares are drawn against the whole, anything else against the largest.
    double scale = 1;
    for (const Finding::Bar& bar : bars)
        scale = std::max(scale, bar.value);
    return ForEach(bars, [&](const Finding::Bar& bar) {
        const bool first = &bar == &bars.front();
        return findingColumns.line(
            Text(bar.text, {.weight = QFont::Medium, .color = first ? ink.run() : ink.ink(), .minScale = 0.8}),
            Gauge(bar.value / scale, first ? ink.run() : ink.screens(), ink, {.height = 6}), remark(bar.label, ink));
    });
}

} // namespace

HabitsBox::HabitsBox(const std::vector<TypeReport::Habit>& habits, const Ink& ink)
    : View(card(L("Your types and their hours"), habitLines(habits, ink), ink)) {}

FindingCard::FindingCard(const Finding& finding, const Ink& ink)
    : View(card(finding.headline, barLines(finding.bars, ink), ink)) {}

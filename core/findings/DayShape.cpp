#include "core/findings/DayShape.h"

#include "core/analysis/day/DayRow.h"

namespace {

using Kind = DayShape::Kind;
// Empty where too little is known.
using Slot = std::optional<Kind>;

constexpr Seconds slotLength = 900;
// Lying awake for a while does not end the night, and a doze is not a sleep.
constexpr Seconds maxSleepGap = 2700;
constexpr Seconds minSleep = 1800;
constexpr Seconds maxRunGap = 300;
constexpr Seconds minRun = 2700;

// How much of a slot it takes to give the slot that kind.
constexpr double sleepShare = 0.5;
constexpr double movingShare = 0.4;
constexpr double screensShare = 0.5;

// The items' times counted from the start of the day, as far as they lie in the part of it that has passed.
template <class Items>
Intervals clipped(const Items& items, const DayShape& shape) {
    Intervals intervals;
    for (const auto& item : items) {
        const Interval interval = Interval{item.start, item.end}.since(shape.dayStart).clipped({0, shape.until});
        if (interval.end > interval.start)
            intervals.push_back(interval);
    }
    return intervals;
}

Intervals merge(Intervals intervals, Seconds gap) {
    std::ranges::stable_sort(intervals, {}, &Interval::start);
    Intervals merged;
    for (const Interval& interval : intervals) {
        if (!merged.empty() && interval.start - merged.back().end <= gap)
            merged.back().end = std::max(merged.back().end, interval.end);
        else
            merged.push_back(interval);
    }
    return merged;
}

Intervals atLeast(Seconds length, Intervals intervals) {
    std::erase_if(intervals, [length](const Interval& interval) { return interval.length() < length; });
    return intervals;
}

Interval slotAt(std::size_t index, Seconds until) {
    const Seconds start = static_cast<double>(index) * slotLength;
    return {start, std::min(start + slotLength, until)};
}

double share(const Intervals& intervals, Interval slot) {
    Seconds covered = 0;
    for (const Interval& interval : intervals)
        covered += std::max(0.0, interval.clipped(slot).length());
    return covered / std::max(slot.length(), 1.0);
}

// A single quarter hour between two equal neighbours becomes one of them. Sleep and workouts were measured, so they
// stay, and sleep does not spread.
void smooth(std::vector<Slot>& quarters) {
    constexpr int passes = 2;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t index = 1; index + 1 < quarters.size(); ++index) {
            Slot& middle = quarters[index];
            const Slot& left = quarters[index - 1];
            if (middle != Kind::sleep && middle != Kind::moving && left != Kind::sleep && left == quarters[index + 1])
                middle = left;
        }
    }
}

std::vector<DayShape::Part> joined(const std::vector<Slot>& quarters, Seconds until) {
    std::vector<DayShape::Part> parts;
    for (std::size_t index = 0; index < quarters.size(); ++index) {
        if (!quarters[index])
            continue;
        const Interval slot = slotAt(index, until);
        if (index > 0 && quarters[index - 1] == quarters[index])
            parts.back().end = slot.end;
        else
            parts.push_back({*quarters[index], slot.start, slot.end});
    }
    return parts;
}

} // namespace

DayShape::DayShape(const DayRow& row, Seconds now)
    : dayStart(row.id), known(totalLength(row.screens) > secondsPerHour),
      until(clamped(now - row.id, 0, secondsPerDay)), switchesPerHour(row.metrics.switchesPerActiveHour()),
      exactSleep(row.body ? row.body->asleep : 0) {
    const Intervals sleep = atLeast(minSleep, merge(clipped(row.sleep, *this), maxSleepGap));
    const Intervals screens = clipped(row.screens, *this);
    const Intervals workouts =
        row.body && row.body->activity ? clipped(row.body->activity->workouts, *this) : Intervals();
    slept = !sleep.empty();
    exactScreens = totalLength(screens);

    std::vector<Slot> quarters(ceiled<std::size_t>(until / slotLength));
    for (std::size_t index = 0; index < quarters.size(); ++index) {
        const Interval slot = slotAt(index, until);
        if (share(sleep, slot) >= sleepShare)
            quarters[index] = Kind::sleep;
        else if (share(workouts, slot) >= movingShare)
            quarters[index] = Kind::moving;
        else if (share(screens, slot) >= screensShare)
            quarters[index] = Kind::screens;
        else if (known && slept)
            quarters[index] = Kind::life;
    }
    smooth(quarters);
    parts = joined(quarters, until);

    const auto here = std::ranges::find(row.lanes, DayRow::LaneKind(), &DayRow::Lane::kind);
    if (here != row.lanes.end())
        runs = atLeast(minRun, merge(clipped(here->segments, *this), maxRunGap));
}

Seconds DayShape::total(Kind kind) const {
    Seconds sum = 0;
    for (const Part& part : parts) {
        if (part.kind == kind)
            sum += part.end - part.start;
    }
    return sum;
}

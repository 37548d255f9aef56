#include "core/analysis/day/DayRow.h"
#include "core/analysis/figure/DayCurve.h"

DayCurve::DayCurve(const DayRow& row, Seconds now) : start(row.id), asleep(row.body ? row.body->asleep : 0) {
    const auto hourOf = [this](Seconds moment) { return clamped((moment - start) / secondsPerHour, 0, 24); };
    if (row.isToday)
        until = hourOf(now);

    Intervals used;
    for (const Interval& interval : row.screens) {
        const Interval sinceStart{std::max(interval.start, start) - start, std::min(interval.end, now) - start};
        if (sinceStart.end > sinceStart.start)
            used.push_back(sinceStart);
    }
    levels = fill(used);
    screens = totalLength(used);

    for (const BodyDay::Stage& stage : row.sleep) {
        const HourRange hours{hourOf(stage.start), hourOf(stage.end)};
        if (hours.upper > hours.lower)
            sleep.push_back(hours);
    }
}

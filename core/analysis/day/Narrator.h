#pragma once

#include "core/analysis/day/DayMetrics.h"

#include <QString>

#include <optional>
#include <vector>

class Calendar;

// Small pieces for describing a day.
namespace Narrator {

struct Usual {
    Seconds deep = 0;
    // Per active hour.
    double switches = 0;

    bool operator==(const Usual&) const = default;
};

// "9:05" or "13:30", whatever the locale.
QString clock(Seconds time, const Calendar& calendar);

QString duration(Seconds seconds);

// The middle values of the days with an active hour or more; absent with fewer than three such days.
std::optional<Usual> usual(const std::vector<DayMetrics>& days);

} // namespace Narrator

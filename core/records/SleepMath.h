#pragma once

#include "core/records/BodyDay.h"

// Makes a health day out of a night's raw samples.
namespace SleepMath {

struct Sample {
    Seconds start = 0;
    Seconds end = 0;
    QString kind;
};

struct Window {
    Seconds from = 0;
    Seconds to = 0;
};

// From the evening before the day of waking to the evening of that day.
Window window(Seconds day, const Calendar& calendar);

// Samples may overlap and come in any order. A break longer than `maxGap` parts two periods of sleep.
BodyDay build(Seconds day, const std::vector<Sample>& samples, const std::vector<double>& hrv,
              std::optional<double> rhr, const Calendar& calendar, Seconds maxGap);

} // namespace SleepMath

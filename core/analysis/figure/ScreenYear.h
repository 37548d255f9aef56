#pragma once

#include "core/records/base/Numbers.h"

#include <vector>

// The screen time of every day of a calendar year. The year ruler knows it as `YearRuler::Year`.
struct ScreenYear {
    Seconds start = 0;
    // The number of days.
    int count = 0;
    // The index of each month's first day.
    std::vector<int> months;
    std::vector<Seconds> screens;

    bool operator==(const ScreenYear&) const = default;
};

#pragma once

#include "core/analysis/day/DayRow.h"
#include "core/analysis/figure/FigureSet.h"

class Calendar;
class Store;

// Each load is a function of the store and of its arguments alone, so it can run on any thread.
namespace Loads {

struct Day {
    FigureSet figure;
    DayRow row;
};

// The day that the window opens on: yesterday while there is little to see of today.
Seconds landing(const Store& store, const Calendar& calendar, Seconds now);

// The day that begins at `start`, with four weeks of history.
Day day(const Store& store, Seconds start, const std::vector<DayRow::LaneKind>& laneKinds, const Calendar& calendar,
        Seconds now);

// How many days the sidebar lists: from the first record's to today, up to a limit.
int listedDayCount(Seconds coverage, Seconds today, const Calendar& calendar);

// The `count` days that end with `today`, newest first. Without layers: the sidebar draws each day as one shape, and
// holds as many as it lists, which would otherwise take four times the memory.
std::vector<DayCurve> curves(const Store& store, Seconds today, int count, const Calendar& calendar, Seconds now);

} // namespace Loads

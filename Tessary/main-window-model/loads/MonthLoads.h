#pragma once

#include "core/analysis/day/DayRow.h"
#include "core/findings/Chapter.h"
#include "core/findings/TypeReport.h"

namespace Loads {

struct Month {
    // In day order, from the day of the first record up to today.
    std::vector<DayRow> rows;
    // Leaves out today, which is not over.
    std::optional<Chapter> chapter;
};

using MonthTypes = TypeReport::Daily;

// The month that begins at `start`. `coverage` is the first recorded moment.
Month month(const Store& store, Seconds start, Seconds coverage, const std::vector<DayRow::LaneKind>& laneKinds,
            const Calendar& calendar, Seconds now);

// This computer's time by type, for each day of the month that has any.
MonthTypes monthTypes(const Store& store, Seconds start, const SiteTags& tags, const Calendar& calendar);

} // namespace Loads

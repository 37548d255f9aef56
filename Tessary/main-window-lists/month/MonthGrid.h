#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/analysis/day/DayRow.h"
#include "core/findings/Chapter.h"
#include "core/findings/TypeReport.h"
#include "core/looks/Ink.h"

// A month: its summary, a usual day in figures, a calendar of small drawings, and its time by type.
struct MonthGrid : View {
    struct Month {
        // In date order; at least one.
        const std::vector<DayRow>& rows;
        const std::optional<Chapter>& chapter;
        const TypeReport::Daily& types;
        const Calendar& calendar;
        Seconds now;
    };
    using Open = std::function<void(Seconds day)>;

    MonthGrid(const Month& month, const Ink& ink, const Open& open);
};

// A day's time by type as one thin bar. Slivers are left out, and the rail shows in their place.
struct DayTypeStrip : View {
    DayTypeStrip(const TypeReport::Totals& totals, const Ink& ink);
};

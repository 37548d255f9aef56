#pragma once

#include "core/looks/scene/TimeBand.h"
#include "core/records/base/Calendar.h"

// What the ruler under a scene shows; `ScenePen::ruler` draws it.
struct TimeRuler {
    struct Bar {
        double hour = 0;
        double width = 0;
        double height = 0;
        double opacity = 0;

        bool operator==(const Bar&) const = default;
    };

    const DayCurve& day;
    TimeBand band;
    // Like the day's curve, in hours since the day began.
    std::optional<double> now;
    // Names the hours by the clock on the wall, which on a day of 23 or 25 hours is not the time since midnight.
    // Without it, the hours since the day began name them.
    std::optional<Calendar> calendar = {};

    bool wide() const { return band.span() > 500; }

    // What the clock on the wall shows `hour` hours into the day, in hours since its midnight.
    double clock(double hour) const;
    // Where the clock on the wall shows this hour: the first time on a day of 25 hours, and where the clocks went
    // forward for a skipped one.
    double at(int clockHour) const;

    // One for every ten minutes, or for every half hour when narrow; wider and brighter at a screen, tallest at the
    // hours that are named.
    std::vector<Bar> bars() const;
    // Hours by the clock. Those next to the present give way to the clock, and one that lies beyond the drawing's 24
    // hours is left out.
    std::vector<int> labelledHours() const;
    // The middle of the night's sleep, when there is one to label.
    std::optional<double> sleepLabelHour() const;
};

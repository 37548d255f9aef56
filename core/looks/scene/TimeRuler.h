#pragma once

#include "core/looks/scene/TimeBand.h"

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
    std::optional<double> now;

    bool wide() const { return band.span() > 500; }

    // One for every ten minutes, or for every half hour when narrow; wider and brighter at a screen.
    std::vector<Bar> bars() const;
    // Those next to the present give way to the clock.
    std::vector<int> labelledHours() const;
    // The middle of the night's sleep, when there is one to label.
    std::optional<double> sleepLabelHour() const;
};

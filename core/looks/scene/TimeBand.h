#pragma once

#include "core/looks/scene/WideCurve.h"

// Where the hours of the day lie across a scene. The band is centred, so `left` is also the margin on the right.
struct TimeBand {
    double left = 0;
    double right = 0;

    double span() const { return right - left; }
    double x(double hour) const { return left + hour * span() / 24; }
    // The middle of a wide curve's bin.
    double xOfBin(double index) const { return x(Wide::hour(index + 0.5)); }
};

#pragma once

#include "core/analysis/figure/DayCurve.h"

// A day's levels with two more hours at either end, so that a landscape runs off the sides of the day instead of
// dropping to nothing at midnight.
using WideCurve = std::vector<double>;

namespace Wide {

constexpr int margin = 2 * DayCurve::binsPerHour;
constexpr int size = DayCurve::n + 2 * margin;

// The hour of the day at which a bin begins; negative before midnight.
constexpr double hour(double index) { return (index - margin) / DayCurve::binsPerHour; }

// Between the end of the day before, which may be empty, and nothing.
WideCurve after(const Levels& before, const Levels& levels);
// Between its own end and its own beginning.
WideCurve wrapped(const Levels& levels);

// A weighted mean whose weights fall off exponentially, on a scale of their own towards either side.
WideCurve exponentiallySmoothed(const WideCurve& curve, double earlierScale, double laterScale);

// Lets a day in progress ebb away after the present hour.
WideCurve faded(WideCurve curve, double until);

} // namespace Wide

// Levels that are safe to draw whatever was stored: one for each bin, each within 0…1.
Levels drawable(Levels levels);

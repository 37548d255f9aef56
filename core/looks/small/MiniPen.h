#pragma once

#include "core/looks/drawings/MiniDay.h"
#include "core/looks/surface/DrawingSurface.h"

// Up to a minute at screens counts as a day away from them.
constexpr bool hasScreenTime(Seconds screens) { return screens > 60; }

// Sixteen hours at screens make a full moon, and the tallest bar of a year.
constexpr double fullnessOfDay(Seconds screens) { return clamped(screens / (16 * secondsPerHour), 0, 1); }

// What the looks' mini days have in common.
struct MiniPen {
    // `onPage` is the colour of a day that is neither highlighted nor on the sky.
    MiniPen(DrawingSurface& surface, const MiniDay& view, RGB onPage);

    DrawingSurface& surface;
    const MiniDay& view;
    RGB color;
    // Smoothed; all zero on a day away from screens.
    Levels levels;

    void baseline() const;
    // The baseline and the day as a hill on it.
    void silhouette() const;
};

#pragma once

#include "core/looks/drawings/LongView.h"

// The size of a many-day view, and the measures that several looks share.
struct LongView::Frame {
    int count = 0;
    double width = 0;
    double height = 0;

    // Too narrow for labels at the sides.
    bool narrow() const { return width < 600; }
    // Wide enough for the larger layouts.
    static bool roomy(double width) { return width > 600; }

    // Left of the plot stand the labels.
    double plotLeft() const { return narrow() ? 50 : 56; }
    double plotWidth() const { return width - 6 - plotLeft(); }

    bool isNewest(int day) const { return day == count - 1; }
    // How late in the run a day comes, from 0 to nearly 1.
    double recency(int day) const { return static_cast<double>(day) / count; }
};

#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/analysis/figure/FigureSet.h"
#include "core/looks/Ink.h"

// The day's big numbers against the usual, and beside them its screen time in three parts, which `open` looks into.
struct Readings : View {
    Readings(const FigureSet& figure, Seconds away, const Ink& ink, const Action& open);
};

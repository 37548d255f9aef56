#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/analysis/figure/FigureSet.h"
#include "core/looks/Ink.h"

// The day's top applications, each with a bar and a tick at its usual time; in two columns where they fit.
struct LaneGrid : View {
    using Open = std::function<void(const FigureSet::Lane&)>;

    LaneGrid(const FigureSet& figure, const Ink& ink, const Open& open);
};

// The application's icon, or a lettered tile in the colour of its type.
struct LaneIcon : View {
    LaneIcon(const FigureSet::Lane& lane, const Ink& ink, double size);
};

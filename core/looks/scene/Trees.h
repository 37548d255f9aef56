#pragma once

#include "core/looks/scene/ScenePen.h"

struct Tree {
    double x = 0;
    double height = 0;
    double halfWidth = 0;

    int tiers() const;
};

// The fir trees of one row, left to right: taller and wider where the day was busier, none where it was quiet.
std::vector<Tree> plantTrees(const ScenePen& pen, const WideCurve& raw, const WideCurve& shaped, double factor,
                             std::uint32_t seed);

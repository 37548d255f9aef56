#pragma once

#include "core/looks/scene/ScenePen.h"

struct Puff {
    QPointF centre;
    double radius = 0;
};

// The puffs that billow along an outline, shoulder to shoulder, smaller where it runs low.
std::vector<Puff> puffsAlong(const ScenePen& pen, const QPolygonF& outline, std::uint32_t seed);

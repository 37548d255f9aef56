#pragma once

#include "core/analysis/figure/DayCurve.h"
#include "core/looks/Skin.h"

class QPainter;

// One day as a small picture, for the sidebar and the month grid.
struct MiniDay {
    DayCurve day;
    Skin skin;
    // Highlighted.
    bool on = false;
    // Stands on the look's sky rather than on the page.
    bool sky = false;

    void draw(QPainter& painter, const QRectF& frame) const;
};

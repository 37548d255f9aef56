#pragma once

#include "core/looks/Skin.h"

class QPainter;

// What lies behind a pane: the look's ground, deepening from the middle down.
struct SkinBackdrop {
    Skin skin;

    void draw(QPainter& painter, const QRectF& frame) const;

    // The colour at the top of the look's sky.
    static QColor top(Skin skin);
};

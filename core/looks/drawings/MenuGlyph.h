#pragma once

#include "core/looks/Skin.h"

#include <QColor>
#include <QRectF>

class QPainter;

// The status item's glyph of a look, in one colour.
struct MenuGlyph {
    static constexpr double side = 18;

    Skin skin;
    QColor tint = Qt::black;

    // Draws it at its own size in the middle of the frame.
    void draw(QPainter& painter, const QRectF& frame) const;
};

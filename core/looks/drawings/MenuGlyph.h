#pragma once

#include "core/looks/Skin.h"

#include <QImage>

class QPainter;

// The status item's glyph of a look, in one colour.
struct MenuGlyph {
    static constexpr double side = 18;

    Skin skin;
    QColor tint = Qt::black;

    // Draws it at its own size in the middle of the frame.
    void draw(QPainter& painter, const QRectF& frame) const;
    // `side` × `scale` pixels square.
    QImage image(double scale) const;
};

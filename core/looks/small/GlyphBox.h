#pragma once

#include <QRectF>

// The part of the glyph's square that a look draws in. It is addressed in shares of its width and height.
struct GlyphBox {
    QRectF rect;

    QPointF operator()(double across, double down) const {
        return rect.topLeft() + QPointF(across * rect.width(), down * rect.height());
    }
};

#pragma once

#include "core/looks/Skin.h"

#include <QImage>

class QPainter;
struct FigureSet;

// The application's icon in a look: a landscape on a rounded tile.
struct SkinIcon {
    Skin skin;
    double size = 0;
    // The art fills the whole square, without tile, margin or shadow.
    bool full = false;

    // Draws it `size` square in the middle of the frame.
    void draw(QPainter& painter, const QRectF& frame) const;
    // `size` × `scale` pixels square; opaque when `full`.
    QImage image(double scale) const;

    // The made-up day that every icon shows.
    static const FigureSet& day();
};

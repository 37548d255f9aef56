#pragma once

#include "core/analysis/figure/FigureSet.h"
#include "core/looks/Skin.h"

class QPainter;

// The picture on a look's card in the picker.
struct SkinThumb {
    Skin skin;
    FigureSet set;

    void draw(QPainter& painter, const QRectF& frame) const;
};

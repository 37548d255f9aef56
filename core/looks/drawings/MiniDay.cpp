#include "core/looks/drawings/MiniDay.h"

#include "core/looks/skins/Look.h"

void MiniDay::draw(QPainter& painter, const QRectF& frame) const {
    if (!frame.isValid())
        return;
    DrawingSurface surface(painter, frame);
    Look::of(skin).drawMiniDay(surface, *this);
}

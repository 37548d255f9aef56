#include "core/looks/drawings/MenuGlyph.h"

#include "core/looks/skins/Look.h"
#include "core/looks/surface/Paths.h"

void MenuGlyph::draw(QPainter& painter, const QRectF& frame) const {
    DrawingSurface surface(painter, centredSquare(frame, side));
    Look::of(skin).drawGlyph(surface, tint);
}

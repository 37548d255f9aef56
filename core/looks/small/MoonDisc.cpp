#include "core/looks/small/MoonDisc.h"

#include "core/looks/small/MiniPen.h"
#include "core/looks/surface/Paths.h"

void MoonDisc::draw(DrawingSurface& surface, QPointF centre, double radius, Seconds screens, RGB lit) {
    constexpr RGB darkSide = 0x354158;
    // The handle length with which a cubic curve follows a quarter of an ellipse.
    constexpr double handle = 0.5523;

    surface.fillCircle(centre, radius, darkSide.color());
    if (!hasScreenTime(screens) || !(radius > 0))
        return;
    // The line between light and dark is half an ellipse that crosses the equator here.
    const QPointF across((1 - 2 * fullnessOfDay(screens)) * radius, 0);
    const QPointF down(0, radius);
    QPainterPath shape = arcPath(centre, radius, -90, 90);
    shape.cubicTo(centre + down + handle * across, centre + across + handle * down, centre + across);
    shape.cubicTo(centre + across - handle * down, centre - down + handle * across, centre - down);
    surface.fill(shape, lit.color());
}

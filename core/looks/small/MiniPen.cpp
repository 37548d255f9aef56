#include "core/looks/small/MiniPen.h"

#include "core/looks/scene/WideCurve.h"
#include "core/looks/surface/Gradients.h"
#include "core/looks/surface/Paths.h"

namespace {

RGB colorOf(const MiniDay& view, RGB onPage) {
    if (view.on)
        return view.skin.light();
    return view.sky ? view.skin.onSky() : onPage;
}

} // namespace

MiniPen::MiniPen(DrawingSurface& surface, const MiniDay& view, RGB onPage)
    : surface(surface), view(view), color(colorOf(view, onPage)),
      levels(hasScreenTime(view.day.screens) ? DayCurve::smooth(drawable(view.day.levels), 3) : Levels(DayCurve::n)) {}

void MiniPen::baseline() const {
    const RGB line = view.sky ? view.skin.title() : view.skin.ink();
    surface.fill(QRectF(0, surface.height() - 1, surface.width(), 1), line.color(0.16));
}

void MiniPen::silhouette() const {
    baseline();
    if (!hasScreenTime(view.day.screens))
        return;
    constexpr int binsPerPoint = 3;
    const double height = surface.height();
    QPolygonF points;
    for (int bin = 0; bin < DayCurve::n; bin += binsPerPoint)
        points.append({bin * surface.width() / (DayCurve::n - binsPerPoint), height - 1 - levels[bin] * (height - 3)});
    surface.fill(smoothPath(points, height), verticalGradient(0, height, color.color(), color.color(0.55)));
}

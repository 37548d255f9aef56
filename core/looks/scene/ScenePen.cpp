#include "core/looks/scene/ScenePen.h"

#include "core/looks/surface/DrawingSurface.h"
#include "core/looks/surface/Gradients.h"
#include "core/looks/surface/Paths.h"
#include "core/records/base/Numbers.h"

namespace {

// In a very wide window even a wide curve ends short of the sides. Its outline then goes on for this many bins,
// sloping down to the ground, where it would otherwise break off in a cliff.
int binsShortOfSides(const TimeBand& band) {
    const double binWidth = band.xOfBin(1) - band.xOfBin(0);
    return binWidth > 0 ? std::clamp(ceiled(band.xOfBin(0) / binWidth), 0, DayCurve::n) : 0;
}

double slopeBeyondCurve(int bins) {
    constexpr double length = 12;
    return std::exp(-(bins / length) * (bins / length));
}

QRectF groundRect(const DrawingSurface& surface, double base) {
    return {0, base, surface.width(), surface.height() - base};
}

} // namespace

QPolygonF ScenePen::outline(const WideCurve& curve, double factor) const {
    const int count = static_cast<int>(curve.size());
    const int extra = count > 0 ? binsShortOfSides(band) : 0;
    QPolygonF points;
    for (int i = -extra; i < count + extra; ++i) {
        const int nearest = std::clamp(i, 0, count - 1);
        points.append({band.xOfBin(i), y(curve[nearest] * slopeBeyondCurve(i - nearest) * factor)});
    }
    return points;
}

void ScenePen::fillArea(DrawingSurface& surface, const WideCurve& curve, double factor, const QBrush& brush) const {
    surface.fill(smoothPath(outline(curve, factor), foot()), brush);
}

QBrush ScenePen::gradient(double factor, RGB top, RGB bottom) const {
    return verticalGradient(y(factor), base, top.color(), bottom.color());
}

void ScenePen::ground(DrawingSurface& surface, RGB edge, double depth) const {
    surface.fill(groundRect(surface, base),
                 verticalGradient(base, std::min(base + depth, surface.height()), edge.color(), t.ground().color()));
}

void ScenePen::ground(DrawingSurface& surface) const { surface.fill(groundRect(surface, base), t.ground().color()); }

void ScenePen::mist(DrawingSurface& surface, double depth, const QColor& color, double overlap) const {
    surface.fill(QRectF(0, y(depth), surface.width(), depth * amp + overlap),
                 verticalGradient(y(depth), base, cleared(color), color));
}

void ScenePen::sun(DrawingSurface& surface, QPointF centre, double radius) const {
    const bool isStar = t == Skin::stars;
    surface.glow(centre, 0, (isStar ? 9 : 6) * radius, t.light().color(t == Skin::forest ? 0.42 : 0.55));
    surface.fillCircle(centre, radius, (isStar ? RGB::white() : t.light()).color());
}

void ScenePen::moon(DrawingSurface& surface, QPointF centre, double radius) const {
    struct Crater {
        QPointF centre;
        double radius;
    };
    // In moon radii.
    constexpr Crater craters[] = {
        {{-0.3, -0.2}, 0.24}, {{0.22, 0.1}, 0.3}, {{-0.12, 0.42}, 0.16}, {{0.38, -0.38}, 0.13}};

    surface.glow(centre, 0.8 * radius, 5 * radius, t.light().color(0.34));
    const QPointF brightest = centre - QPointF(0.3, 0.3) * radius;
    surface.fillCircle(centre, radius,
                       radialGradient(brightest, 0, 1.5 * radius, RGB(0xFFFAEA).color(), RGB(0xEFE4C4).color()));
    for (const Crater& crater : craters)
        surface.fillCircle(centre + crater.centre * radius, crater.radius * radius, RGB(0xD9CCA6).color(0.45));
}

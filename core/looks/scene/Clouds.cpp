#include "core/looks/scene/Clouds.h"

#include "core/looks/surface/DrawingSurface.h"
#include "core/looks/surface/Gradients.h"
#include "core/looks/surface/Mulberry32.h"
#include "core/looks/surface/Paths.h"
#include "core/records/base/Numbers.h"

#include <QLineF>

namespace {

// The soft shadow under a puff, three of its radii across. Stamping it costs a fraction of filling a gradient for
// each of some hundred puffs.
QImage undersideOfPuff(RGB shade) {
    constexpr double radius = 24;
    return renderImage(QSizeF(3, 3) * radius, 1, [&](QPainter& painter, const QRectF& frame) {
        const QPointF darkest = frame.center() - QPointF(0, 0.1 * radius);
        DrawingSurface(painter, frame)
            .fillCircle(frame.center(), 1.5 * radius,
                        radialGradient(darkest, 0, 1.5 * radius, shade.color(0.3), shade.color(0)));
    });
}

} // namespace

std::vector<Puff> puffsAlong(const ScenePen& pen, const QPolygonF& outline, std::uint32_t seed) {
    std::vector<Puff> puffs;
    // Puffs without a size would never get anywhere.
    if (!(pen.unit > 0))
        return puffs;

    Mulberry32 random(seed);
    double walked = 0;
    double segmentStart = 0;
    for (qsizetype i = 1; i < outline.size(); ++i) {
        const QLineF segment(outline[i - 1], outline[i]);
        const double length = segment.length();
        while (walked < segmentStart + length) {
            const QPointF point = segment.pointAt((walked - segmentStart) / std::max(length, 0.01));
            const double altitude = pen.base - point.y();
            const double fullness = clamped(altitude / (0.3 * pen.amp), 0, 1);
            const double radius = (0.45 + 0.55 * fullness) * (9 + 15 * random.next()) * pen.unit;
            if (altitude > 6 * pen.unit)
                puffs.push_back({.centre = point + QPointF(0, 0.42 * radius), .radius = radius});
            walked += 1.05 * radius;
        }
        segmentStart += length;
    }
    return puffs;
}

void ScenePen::clouds(DrawingSurface& surface, const WideCurve& curve, const Relief& relief, std::uint32_t seed,
                      double opacity) const {
    const QPolygonF points = outline(curve, relief.factor);
    const std::vector<Puff> puffs = puffsAlong(*this, points, seed);
    // Not one path: the rasteriser's time grows with the square of a path's size.
    std::vector<QPainterPath> bank{smoothPath(points, foot())};
    for (const Puff& puff : puffs)
        bank.push_back(circlePath(puff.centre, puff.radius));

    const RGB middle = relief.top.mix(relief.bottom, 0.45);
    const QBrush body = verticalGradient(y(relief.factor), base,
                                         evenStops({relief.top.color(), middle.color(), relief.bottom.color()}));
    surface.layer({.opacity = opacity, .clip = bank}, [&](DrawingSurface& layer) {
        layer.fill(layer.rect(), body);
        const QImage underside = undersideOfPuff(relief.bottom);
        for (const auto& [centre, radius] : puffs)
            layer.image(underside, {centre + QPointF(-1.5, -0.2) * radius, QSizeF(3, 3) * radius});
    });
}

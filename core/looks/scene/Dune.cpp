#include "core/looks/scene/Dune.h"

#include "core/looks/scene/ScenePen.h"
#include "core/looks/surface/DrawingSurface.h"
#include "core/looks/surface/Gradients.h"
#include "core/looks/surface/Paths.h"

namespace {

constexpr double lowestCrest = 0.12;
constexpr double shallowestFall = 0.06;
constexpr RGB rimLight = 0xFFE3C2;

// Down the face, out along the ground, and back up to the crest in the curve of a wind-blown ridge.
QPainterPath shadowOf(const QPolygonF& face, const ScenePen& pen) {
    const QPointF crest = face.first();
    const double height = pen.base - crest.y();
    QPainterPath path = linePath(face);
    path.lineTo(face.last().x() + 0.25 * height, pen.foot());
    path.lineTo(crest.x() - 0.1 * height, pen.foot());
    path.cubicTo({crest.x() + 0.3 * height, pen.base - 0.3 * height},
                 {crest.x() - 0.16 * height, pen.base - 0.62 * height}, crest);
    path.closeSubpath();
    return path;
}

} // namespace

std::vector<LeeSide> leeSides(const std::vector<double>& levels) {
    const int last = static_cast<int>(levels.size()) - 1;
    std::vector<LeeSide> sides;
    for (int i = 1; i < last;) {
        const bool isCrest = levels[i] > lowestCrest && levels[i] >= levels[i - 1] && levels[i] > levels[i + 1];
        int trough = i + 1;
        while (isCrest && trough < last && levels[trough + 1] <= levels[trough])
            ++trough;
        if (isCrest && levels[i] - levels[trough] > shallowestFall)
            sides.push_back({.crest = i, .trough = trough});
        i = trough;
    }
    return sides;
}

void ScenePen::dune(DrawingSurface& surface, const WideCurve& curve, const Relief& relief, RGB shade) const {
    const QPolygonF points = outline(curve, relief.factor);
    const QPainterPath area = smoothPath(points, foot());
    surface.fill(area, gradient(relief.factor, relief.top, relief.bottom));

    // The outline may be longer than the curve, by as much at either end.
    const qsizetype firstBin = (points.size() - std::ssize(curve)) / 2;
    surface.layer({.clip = {area}}, [&](DrawingSurface& layer) {
        for (const auto [crest, trough] : leeSides(curve)) {
            const qsizetype length = trough + 1 == std::ssize(curve) ? -1 : trough - crest + 1;
            const QPolygonF face = points.mid(firstBin + crest, length);
            layer.fill(shadowOf(face, *this),
                       verticalGradient(face.first().y(), base, shade.color(0.95), shade.color(0.55)));
        }
    });
    surface.stroke(smoothPath(points), {.color = rimLight.color(0.55)});
}

#include "core/looks/scene/Trees.h"

#include "core/looks/surface/DrawingSurface.h"
#include "core/looks/surface/Mulberry32.h"
#include "core/looks/surface/Paths.h"
#include "core/records/base/Numbers.h"

namespace {

constexpr double barestLevel = 0.05;

QPolygonF silhouette(const Tree& tree, const ScenePen& pen) {
    const double top = pen.base - tree.height;
    const int tiers = tree.tiers();
    const double notchDepth = 0.12 * tree.height / tiers;

    QPolygonF points{{tree.x, top}};
    for (int tier = 1; tier <= tiers; ++tier) {
        const double down = static_cast<double>(tier) / tiers;
        const double reach = std::pow(down, 0.8) * tree.halfWidth;
        const double y = top + down * tree.height;
        points << QPointF(tree.x - reach, y) << QPointF(tree.x - 0.55 * reach, y - notchDepth);
    }
    points << QPointF(tree.x, pen.foot());
    for (int left = 2 * tiers; left > 0; --left)
        points << QPointF(2 * tree.x - points[left].x(), points[left].y());
    return points;
}

} // namespace

int Tree::tiers() const { return std::clamp(truncated(height / (1.1 * halfWidth)), 3, 9); }

std::vector<Tree> plantTrees(const ScenePen& pen, const WideCurve& raw, const WideCurve& shaped, double factor,
                             std::uint32_t seed) {
    const int step = pen.big ? 2 : 3;
    const double room = (pen.band.xOfBin(step) - pen.band.xOfBin(0)) * 0.92;
    Mulberry32 random(seed);
    std::vector<Tree> trees;
    for (int i = 0; i < std::ssize(raw); i += step) {
        const double level = 0.65 * shaped[i] + 0.35 * raw[i];
        const double tallness = random.next();
        if (level <= barestLevel)
            continue;
        const auto [shift, girth] = random.next<2>();
        trees.push_back({.x = pen.band.xOfBin(i) + (shift - 0.5) * 3 * pen.unit,
                         .height = (0.84 + 0.24 * tallness) * pen.amp * level * factor,
                         .halfWidth = (0.5 + 0.5 * std::min(1.6 * level, 1.0)) * (0.75 + 0.5 * girth) * room});
    }
    return trees;
}

void ScenePen::trees(DrawingSurface& surface, const WideCurve& raw, const WideCurve& shaped, const Relief& relief,
                     std::uint32_t seed) const {
    const QBrush brush = gradient(relief.factor, relief.top, relief.bottom);
    // Tree by tree: the rasteriser's cost grows with the square of the edges that one path has on a line.
    for (const Tree& tree : plantTrees(*this, raw, shaped, relief.factor, seed))
        surface.fill(polygonPath(silhouette(tree, *this)), brush);
}

#include "core/looks/drawings/SkinIcon.h"

#include "core/looks/skins/Look.h"
#include "core/looks/surface/Paths.h"

namespace {

constexpr double tileShare = 0.8047;
constexpr double cornerShare = 0.225;
// The width of the tile on which the looks lay out their icons.
constexpr double designSide = 112;

struct Hill {
    double hour = 0;
    double width = 0;
    double height = 0;

    double at(int bin) const {
        const double distance = (static_cast<double>(bin) / DayCurve::binsPerHour - hour) / width;
        return height * std::exp(-distance * distance);
    }
};

Levels skyline(const Hill& first, const Hill& second, double share = 1) {
    Levels levels(DayCurve::n);
    for (int bin = 0; bin < DayCurve::n; ++bin)
        levels[bin] = share * std::max(first.at(bin), second.at(bin));
    return levels;
}

FigureSet iconDay() {
    const auto part = [](double share) { return skyline({8.2, 2.5, 0.62}, {16, 3.5, 0.98}, share); };
    FigureSet figure;
    figure.day.levels = part(1);
    figure.day.layers = {part(0.3), part(0.35), part(0.35)};
    figure.usual = skyline({5, 4, 0.5}, {21, 4, 0.62});
    return figure;
}

SceneView sceneOf(Skin skin, double side) {
    const Look::IconLayout layout = Look::of(skin).iconLayout();
    const double scale = side / designSide;
    return {.f = SkinIcon::day(),
            .t = skin,
            .floor = layout.floor * scale,
            .amp = layout.amp * scale,
            .sunAt = layout.sunAt,
            .unit = layout.unit * scale};
}

} // namespace

const FigureSet& SkinIcon::day() {
    static const FigureSet figure = iconDay();
    return figure;
}

void SkinIcon::draw(QPainter& painter, const QRectF& frame) const {
    const QRectF square = centredSquare(frame, size);
    if (full) {
        sceneOf(skin, size).draw(painter, square);
        return;
    }
    DrawingSurface surface(painter, square);
    const QRectF tile = centredSquare(surface.rect(), tileShare * size);
    const QPainterPath shape = roundedPath(tile, cornerShare * tile.width());
    surface.shadow(shape, {.color = RGB::black().color(0.28), .radius = 0.012 * size, .offset = {0, 0.01 * size}});
    // The scene itself is the tile: any fill under it would show as a fringe around a dark look.
    surface.layer({.clip = {shape}},
                  [&](DrawingSurface& layer) { sceneOf(skin, tile.width()).draw(layer.painter(), tile); });
}

QImage SkinIcon::image(double scale) const {
    const QImage image = renderFigure(*this, {size, size}, scale);
    return full ? image.convertToFormat(QImage::Format_RGB32) : image;
}

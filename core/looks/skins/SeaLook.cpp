#include "core/looks/many-days/StackedLook.h"
#include "core/looks/small/GlyphBox.h"
#include "core/looks/small/MiniPen.h"
#include "core/looks/surface/Mulberry32.h"
#include "core/looks/surface/Paths.h"

#include <numbers>

namespace {

constexpr Skin skin = Skin::sea;
constexpr RGB deepWater = 0x0C5369;

// In amplitudes above the baseline.
constexpr double horizon = 0.2;
constexpr double waveHeight = 0.62;

// The crest, and lines that fan out from it to just under the baseline, fainter as they go.
void drawSwell(DrawingSurface& surface, const Scene& scene) {
    constexpr int lines = 11;
    const ScenePen& pen = scene.pen;
    const QPolygonF crest = pen.outline(scene.day.shaped, waveHeight);
    surface.stroke(smoothPath(crest), {.color = RGB::white().color(0.95), .width = 2 * pen.unit});

    for (int line = 1; line <= lines; ++line) {
        const double depth = static_cast<double>(line) / lines;
        const double flatness = std::pow(depth, 0.9);
        QPolygonF points = crest;
        for (QPointF& point : points)
            point.ry() = std::lerp(point.y(), pen.y(-0.08), flatness);
        surface.stroke(smoothPath(points), {.color = RGB::white().color(0.02 + 0.26 * (1 - depth))});
    }
}

// The sun's reflection, narrower and fainter towards the shore.
void drawGlitter(DrawingSurface& surface, const Scene& scene) {
    constexpr int strokes = 11;
    const ScenePen& pen = scene.pen;
    const QPointF underSun = scene.sunPoint(horizon);
    Mulberry32 random(11);
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const double nearness = static_cast<double>(stroke) / strokes;
        const auto [length, shift] = random.next<2>();
        const double width = (8 + 30 * length) * (1 - 0.5 * nearness) * pen.unit;
        const double left = underSun.x() - width / 2 + (shift - 0.5) * 14 * pen.unit;
        const double top = underSun.y() + 4 + nearness * (pen.base - underSun.y() - 6);
        surface.fill(roundedPath({left, top, width, 1.5}, 1), RGB(0xFFF0DC).color(0.8 * (1 - 0.8 * nearness)));
    }
}

class SeaLook final : public StackedLook {
public:
    SeaLook()
        : StackedLook({.top = 22,
                       .perspective = 1.35,
                       .backAmplitude = 14,
                       .frontAmplitude = 52,
                       .smoothing = 5,
                       .fade = 30,
                       .back = 0x0D4C62,
                       .front = 0x2F9FAE,
                       .newest = 0x9FDCDC,
                       .newestLine = skin.light().color(),
                       .backLineOpacity = 0.1,
                       .frontLineOpacity = 0.4}) {}

    WideCurve shape(const WideCurve& curve) const override { return DayCurve::smooth(curve, 4.5); }

    void drawScene(DrawingSurface& surface, const Scene& scene) const override {
        const ScenePen& pen = scene.pen;
        if (scene.sunHour)
            pen.sun(surface, scene.sunPoint(horizon + 0.36), 17 * pen.unit);
        surface.fill(QRectF(QPointF(0, pen.y(horizon)), QPointF(surface.width(), pen.foot())),
                     pen.gradient(horizon, 0xA5D8DC, 0x7CC4CA));
        pen.fillArea(surface, scene.usual, waveHeight, pen.gradient(0.6, 0x9DD3D8, 0x74BFC6));
        pen.ground(surface, deepWater, 110);
        pen.fillArea(surface, scene.day.shaped, waveHeight, pen.gradient(waveHeight, 0x6CC6CB, 0x2A97A6));
        pen.fillArea(surface, scene.middle.shaped, 0.5, pen.gradient(0.5, 0x2F9DAC, 0x15708A));
        pen.fillArea(surface, scene.top.shaped, 0.38, pen.gradient(0.3, 0x12708A, deepWater));
        drawSwell(surface, scene);
        if (scene.sunHour)
            drawGlitter(surface, scene);
    }

    double labelY(const ScenePen& pen, double level) const override { return pen.y(level * waveHeight) - 15; }

    // Below the swell.
    double rulerTop(const ScenePen& pen) const override { return pen.y(-0.17); }

    void drawMiniDay(DrawingSurface& surface, const MiniDay& view) const override {
        MiniPen(surface, view, 0x3A97A8).silhouette();
    }

    void drawGlyph(DrawingSurface& surface, const QColor& tint) const override {
        constexpr int steps = 40;
        const GlyphBox box{{1, 3.4, 16, 11}};
        for (const double level : {0.16, 0.5, 0.84}) {
            QPolygonF wave;
            for (int step = 0; step <= steps; ++step) {
                const double across = static_cast<double>(step) / steps;
                wave.append(box(across, level + 0.13 * std::sin(-3 * std::numbers::pi * across)));
            }
            surface.stroke(linePath(wave), {.color = tint, .width = 1.5, .cap = Qt::RoundCap});
        }
    }
};

} // namespace

const Look& seaLook() {
    static const SeaLook look;
    return look;
}

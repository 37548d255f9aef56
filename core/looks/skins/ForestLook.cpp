#include "core/looks/many-days/Dial.h"
#include "core/looks/skins/Look.h"
#include "core/looks/small/GlyphBox.h"
#include "core/looks/small/MiniPen.h"
#include "core/looks/surface/Gradients.h"
#include "core/looks/surface/Paths.h"

#include <numbers>

namespace {

constexpr Skin skin = Skin::forest;
constexpr double backRowHeight = 0.92;

// Many days are the rings of a trunk, midnight at the top.
Dial trunkOf(const Look::Frame& frame) {
    return {.frame = frame,
            .centre = {frame.width / 2, frame.height / 2},
            .radius = std::min(frame.width, frame.height) / 2 - 34,
            .depth = 0.9,
            .midnight = -90,
            .sweep = 360};
}

// A ring swells with screen time, and wobbles as grown wood does.
QPainterPath ringOf(const Dial& trunk, int day, const Levels& levels) {
    QPolygonF outside;
    QPolygonF inside;
    for (int step = 0; step <= DayCurve::n; ++step) {
        const double thickness = 0.3 + 0.4 * trunk.gap() * levels[step % DayCurve::n];
        const double wobble = 0.25 * trunk.gap() * std::sin(6 * std::numbers::pi * step / DayCurve::n + 1);
        const double middle = trunk.radiusOf(day) + wobble;
        outside.append(pointOnCircle(trunk.centre, middle + thickness, trunk.angleOf(step)));
        inside.prepend(pointOnCircle(trunk.centre, middle - thickness, trunk.angleOf(step)));
    }
    return polygonPath(outside + inside);
}

void drawDates(const DayLabels& labels, const Dial& trunk) {
    const double x = trunk.centre.x() + trunk.radius + 70;
    for (int day = 0; day < trunk.frame.count; ++day) {
        if (!labels.isDated(day))
            continue;
        const bool newest = trunk.frame.isNewest(day);
        const QPointF onRing = pointOnCircle(trunk.centre, trunk.radiusOf(day), -45);
        const double y = onRing.y() - (newest ? 5 : 0);
        labels.surface.stroke(linePath({onRing, {x - 8, y}}),
                              {.color = newest ? skin.light().color(0.9) : skin.ink().color(0.35), .width = 0.8});
        labels.date(day, {x, y}, DrawingSurface::Anchor::leading);
    }
}

class ForestLook final : public Look {
public:
    WideCurve shape(const WideCurve& curve) const override { return DayCurve::smooth(curve, 2.6); }

    void drawScene(DrawingSurface& surface, const Scene& scene) const override {
        const ScenePen& pen = scene.pen;
        if (scene.sunHour)
            pen.sun(surface, scene.sunPoint(0.72), 16 * pen.unit);
        pen.fillArea(surface, scene.usual, 0.8, pen.gradient(0.8, 0xC3D6CC, 0xDFE9E3));
        pen.trees(surface, scene.day.raw, scene.day.shaped, {backRowHeight, 0x9FC0B1, 0xCFE0D7}, 3);
        pen.trees(surface, scene.middle.raw, scene.middle.shaped, {0.74, 0x568A76, 0x9FC0B1}, 5);
        pen.trees(surface, scene.top.raw, scene.top.shaped, {0.56, 0x1D4A3D, 0x3F7462}, 9);
        pen.ground(surface);
        pen.mist(surface, 0.16, skin.ground().color(), 1);
    }

    double labelY(const ScenePen& pen, double level) const override { return pen.y(level * backRowHeight) - 34; }

    double heightOfDays(int, double width) const override { return Frame::roomy(width) ? 340 : 300; }

    void drawDays(DrawingSurface& surface, const Frame& frame, const LongView& view) const override {
        const Dial trunk = trunkOf(frame);
        if (trunk.radius <= 0)
            return;
        surface.fillCircle(trunk.centre, trunk.radius + 5,
                           radialGradient(trunk.centre, 0, trunk.radius, RGB(0xC79A68).color(), RGB(0xE3C295).color()));
        for (int day = 0; day < frame.count; ++day) {
            const QColor color =
                frame.isNewest(day) ? RGB(0xFF9D2E).color() : RGB(0x7A4A28).color(0.5 + 0.35 * frame.recency(day));
            surface.fill(ringOf(trunk, day, levelsSoFar(view.days[day], 2.2)), color);
        }
        const DayLabels labels{surface, view};
        trunk.drawHours(labels);
        if (!frame.narrow())
            drawDates(labels, trunk);
    }

    void markDay(DrawingSurface& surface, const Frame& frame, const LongView&, int day) const override {
        const Dial trunk = trunkOf(frame);
        surface.stroke(circlePath(trunk.centre, trunk.radiusOf(day)), {.color = RGB(0x2A170B).color(), .width = 1.2});
    }

    std::optional<double> placeAt(const Frame& frame, QPointF point) const override {
        return trunkOf(frame).placeAt(point);
    }

    void drawMiniDay(DrawingSurface& surface, const MiniDay& view) const override {
        const MiniPen pen(surface, view, skin.bar());
        pen.baseline();
        const int step = surface.width() > 60 ? 8 : 12;
        const double binWidth = surface.width() / DayCurve::n;
        const double halfWidth = 0.62 * step * binWidth;
        const double bottom = surface.height();
        for (int bin = step / 2; bin < DayCurve::n; bin += step) {
            if (pen.levels[bin] <= 0.08)
                continue;
            const QPointF apex(bin * binWidth, bottom - pen.levels[bin] * (bottom - 2));
            surface.fill(polygonPath({apex, {apex.x() + halfWidth, bottom}, {apex.x() - halfWidth, bottom}}),
                         pen.color.color());
        }
    }

    void drawGlyph(DrawingSurface& surface, const QColor& tint) const override {
        constexpr std::pair<double, double> trees[] = {{0.19, 0.72}, {0.52, 1}, {0.84, 0.6}};
        const GlyphBox box{{0, 2, 18, 14}};
        const QPointF halfTrunk(0.7, 0);
        for (const auto& [place, height] : trees) {
            const double spread = 0.19 * height;
            surface.fill(polygonPath({box(place, 1 - height), box(place + spread, 0.9), box(place - spread, 0.9)}),
                         tint);
            surface.fill(QRectF(box(place, 0.88) - halfTrunk, box(place, 1) + halfTrunk), tint);
        }
    }
};

} // namespace

const Look& forestLook() {
    static const ForestLook look;
    return look;
}

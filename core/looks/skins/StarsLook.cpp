#include "core/looks/many-days/Dial.h"
#include "core/looks/skins/Look.h"
#include "core/looks/small/GlyphBox.h"
#include "core/looks/small/MiniPen.h"
#include "core/looks/surface/Mulberry32.h"
#include "core/looks/surface/Paths.h"

#include <numbers>
#include <numeric>

namespace {

constexpr Skin skin = Skin::stars;

// The day's way across the sky: lowest at midnight, highest at noon.
double skyArc(const ScenePen& pen, double hour) { return pen.y(0.41 + 0.1 * std::sin(std::numbers::pi * hour / 24)); }

struct Nebula {
    // In amplitudes, at a full level.
    double halfWidth = 0;
    // In units.
    double blur = 0;
    QColor color;
};

void drawNebula(DrawingSurface& surface, const ScenePen& pen, const WideCurve& curve, const Nebula& nebula) {
    const WideCurve levels = DayCurve::smooth(curve, 2.5);
    QPolygonF upper;
    QPolygonF lower;
    for (int bin = 0; bin < Wide::size; ++bin) {
        const QPointF onArc(pen.band.xOfBin(bin), skyArc(pen, Wide::hour(bin)));
        const QPointF spread(0, nebula.halfWidth * pen.amp * levels[bin]);
        upper.append(onArc - spread);
        lower.prepend(onArc + spread);
    }
    const QPainterPath band = polygonPath(upper + lower);
    surface.layer({.blur = nebula.blur * pen.unit, .bounds = band.controlPointRect()},
                  [&](DrawingSurface& layer) { layer.fill(band, nebula.color); });
}

void drawStar(DrawingSurface& surface, const ScenePen& pen, int bin, double spread, RGB color, Mulberry32& random) {
    const auto [delay, first, second, third, brightness] = random.next<5>();
    const double hour = Wide::hour(bin + delay);
    // Three draws together crowd towards the middle.
    const double offset = (first + second + third) / 1.5 - 1;
    const QPointF centre(pen.band.x(hour), skyArc(pen, hour) + offset * pen.amp * spread);
    const double smallest = surface.width() > 600 ? 0.85 : 0.6;
    const double radius = (smallest + 1.5 * std::pow(brightness, 4)) * std::max(pen.unit, 0.8);
    if (brightness > 0.93)
        surface.glow(centre, 0, 3.4 * radius, color.color(0.5));
    surface.fillCircle(centre, radius, color.color(0.45 + 0.55 * brightness));
}

// A star for every minute at a screen, in the colour of its layer, scattered more widely where the day was busy.
void drawStarField(DrawingSurface& surface, const Scene& scene) {
    const WideCurve busyness = DayCurve::smooth(scene.day.raw, 1.5);
    Mulberry32 random(7);
    for (int bin = 0; bin < Wide::size; ++bin) {
        const double shares[] = {scene.day.raw[bin] - scene.middle.raw[bin], scene.middle.raw[bin] - scene.top.raw[bin],
                                 scene.top.raw[bin]};
        for (int layer = 0; layer < DayCurve::layerCount; ++layer) {
            for (int stars = rounded(shares[layer] * 10); stars > 0; --stars)
                drawStar(surface, scene.pen, bin, 0.06 + 0.36 * busyness[bin], skin.parts()[2 - layer], random);
        }
    }
}

// Many days are star trails on a dome, from midnight at the left over noon at the top.
Dial domeOf(const Look::Frame& frame) {
    return {.frame = frame,
            .centre = {frame.width / 2, frame.height - 28},
            .radius = std::min(frame.width / 2 - 30, frame.height - 66),
            .depth = 0.78,
            .midnight = 180,
            .sweep = 180};
}

void drawTrails(DrawingSurface& surface, const Dial& dome, int day, const Levels& levels) {
    const auto isLit = [](double level) { return level > 0.15; };
    const RGB color = RGB(0x5F7BE8).mix(0xE9EEFF, dome.frame.recency(day));
    const auto angle = [&](Levels::const_iterator bin) {
        return dome.angleOf(static_cast<double>(bin - levels.begin()));
    };
    for (auto from = std::ranges::find_if(levels, isLit); from != levels.end();) {
        const auto to = std::find_if_not(from, levels.end(), isLit);
        const double mean = std::accumulate(from, to, 0.0) / static_cast<double>(to - from);
        const bool newest = dome.frame.isNewest(day);
        surface.stroke(arcPath(dome.centre, dome.radiusOf(day), angle(from), angle(to)),
                       {.color = newest ? skin.light().color() : color.color(0.15 + 0.65 * mean),
                        .width = newest ? 3 : std::min(dome.gap() / 2, 1.6),
                        .cap = Qt::RoundCap});
        from = std::find_if(to, levels.end(), isLit);
    }
}

// The last few days would run into the "0".
void drawMondays(const DayLabels& labels, const Dial& dome) {
    for (int day = 0; day < dome.frame.count - 4; ++day) {
        if (!labels.isMonday(day))
            continue;
        const QPointF foot = dome.centre - QPointF(dome.radiusOf(day), 0);
        labels.surface.fill(QRectF(foot.x() - 0.5, foot.y() + 4, 1, 6), skin.ink().color(0.4));
        labels.date(day, foot + QPointF(0, 19));
    }
}

class StarsLook final : public Look {
public:
    WideCurve shape(const WideCurve& curve) const override { return DayCurve::smooth(curve, 2.6); }

    void drawScene(DrawingSurface& surface, const Scene& scene) const override {
        const ScenePen& pen = scene.pen;
        pen.ground(surface, 0x10173A, 60);
        drawNebula(surface, pen, scene.usual, {.halfWidth = 0.4, .blur = 26, .color = skin.usual().color(0.55)});
        drawNebula(surface, pen, scene.day.shaped, {.halfWidth = 0.24, .blur = 16, .color = RGB(0x8B7BD8).color(0.5)});
        drawNebula(surface, pen, scene.top.shaped, {.halfWidth = 0.14, .blur = 9, .color = RGB(0xFFC890).color(0.6)});
        drawStarField(surface, scene);
        if (const std::optional<double> hour = scene.sunHour)
            pen.sun(surface, {pen.band.x(*hour), skyArc(pen, *hour)}, 4 * pen.unit);
    }

    double labelY(const ScenePen& pen, double) const override { return pen.y(0.98); }

    IconLayout iconLayout() const override { return {.floor = 20, .amp = 82, .sunAt = 9.8, .unit = 0.8}; }

    double heightOfDays(int, double width) const override { return Frame::roomy(width) ? 340 : width / 2 + 40; }

    void drawDays(DrawingSurface& surface, const Frame& frame, const LongView& view) const override {
        const Dial dome = domeOf(frame);
        if (dome.radius <= 0)
            return;
        for (int day = 0; day < frame.count; ++day)
            drawTrails(surface, dome, day, levelsSoFar(view.days[day], 1.2));
        const DayLabels labels{surface, view};
        dome.drawHours(labels);
        labels.hour(0, dome.centre + QPointF(-dome.radius - 12, 16));
        labels.hour(24, dome.centre + QPointF(dome.radius + 12, 16));
        if (!frame.narrow())
            drawMondays(labels, dome);
    }

    void markDay(DrawingSurface& surface, const Frame& frame, const LongView&, int day) const override {
        const Dial dome = domeOf(frame);
        surface.stroke(arcPath(dome.centre, dome.radiusOf(day), 180, 360),
                       {.color = skin.ink().color(0.8), .width = 1.2});
    }

    std::optional<double> placeAt(const Frame& frame, QPointF point) const override {
        const Dial dome = domeOf(frame);
        return point.y() > dome.centre.y() + 6 ? std::nullopt : std::optional(dome.placeAt(point));
    }

    void drawMiniDay(DrawingSurface& surface, const MiniDay& view) const override {
        const MiniPen pen(surface, view, skin.bar());
        pen.baseline();
        const double room = surface.width() / 40;
        const int triesPerBin = room > 1.5 ? 2 : 1;
        Mulberry32 random(5);
        for (int attempt = 0; attempt < DayCurve::n * triesPerBin; ++attempt) {
            const int bin = attempt / triesPerBin;
            if (random.next() >= 0.42 * pen.levels[bin])
                continue;
            const auto [brightness, first, second] = random.next<3>();
            const QPointF centre(bin * surface.width() / DayCurve::n,
                                 surface.height() * (0.5 + (first + second - 1) * 0.42 * pen.levels[bin]));
            surface.fillCircle(centre, (0.5 + 0.9 * brightness * brightness) * clamped(room, 1, 1.3),
                               pen.color.color(0.5 + 0.5 * brightness));
        }
    }

    void drawGlyph(DrawingSurface& surface, const QColor& tint) const override {
        const GlyphBox box{{1, 3, 16, 12}};
        const std::pair<QPointF, double> dots[] = {{box(0.07, 0.78), 2},
                                                   {box(0.28, 0.38), 3},
                                                   {box(0.5, 0.66), 2},
                                                   {box(0.7, 0.2), 4.4},
                                                   {box(0.93, 0.72), 2.6}};
        for (const auto& [centre, diameter] : dots)
            surface.fillCircle(centre, diameter / 2, tint);
    }
};

} // namespace

const Look& starsLook() {
    static const StarsLook look;
    return look;
}

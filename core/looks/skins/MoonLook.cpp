#include "core/looks/DayText.h"
#include "core/looks/many-days/DayLabels.h"
#include "core/looks/many-days/Frame.h"
#include "core/looks/skins/Look.h"
#include "core/looks/small/MiniPen.h"
#include "core/looks/small/MoonDisc.h"
#include "core/looks/surface/Paths.h"

namespace {

constexpr Skin skin = Skin::moon;
constexpr double dayCloudHeight = 0.7;

RGB moonlight(bool highlighted) { return highlighted ? skin.light() : RGB(0xC6D0E0); }

// Many days are a calendar of moons, one or two weeks to a row.
struct MoonGrid {
    Look::Frame frame;

    int columns() const { return Look::Frame::roomy(frame.width) ? 14 : 7; }
    int rows() const { return (frame.count + columns() - 1) / columns(); }
    double rowHeight() const { return frame.height / std::max(rows(), 1); }
    double cellWidth() const { return frame.width / columns(); }
    double radius() const { return 0.33 * std::min(rowHeight(), cellWidth()); }

    // The centre of a day's moon.
    QPointF cell(int day) const {
        const auto [row, column] = std::div(day, columns());
        return {(column + 0.5) * cellWidth(), row * rowHeight() + radius() + 8};
    }
};

// Beside an edge of the view the halo fades out sooner, where it would otherwise be cut off in a hard line.
void drawHalo(DrawingSurface& surface, QPointF centre, double radius) {
    const double room = std::min({centre.x(), centre.y(), surface.width() - centre.x()});
    surface.glow(centre, 0.7 * radius, std::min(2 * radius, room), skin.light().color(0.35));
}

class MoonLook final : public Look {
public:
    WideCurve shape(const WideCurve& curve) const override { return DayCurve::smooth(curve, 4.2); }

    void drawScene(DrawingSurface& surface, const Scene& scene) const override {
        const ScenePen& pen = scene.pen;
        if (scene.sunHour)
            pen.moon(surface, scene.sunPoint(0.92), 26 * pen.unit);
        pen.clouds(surface, scene.usual, {0.66, 0x59688A, 0x46546E}, 2, 0.75);
        pen.clouds(surface, scene.day.shaped, {dayCloudHeight, 0xF2F4F9, 0x8493B0}, 4);
        pen.clouds(surface, scene.middle.shaped, {0.5, 0xC0CBDD, 0x66758F}, 6);
        pen.clouds(surface, scene.top.shaped, {0.32, 0x8D9DBA, 0x3A465C}, 8);
        pen.mist(surface, 0.22, skin.ground().color(0.97), 2);
        pen.ground(surface);
    }

    double labelY(const ScenePen& pen, double level) const override { return pen.y(level * dayCloudHeight) - 30; }

    double heightOfDays(int count, double width) const override {
        return MoonGrid{{.count = count, .width = width}}.rows() * (Frame::roomy(width) ? 116 : 92);
    }

    void drawDays(DrawingSurface& surface, const Frame& frame, const LongView& view) const override {
        const MoonGrid grid{frame};
        const DayLabels labels{surface, view};
        const double radius = grid.radius();
        for (int day = 0; day < frame.count; ++day) {
            const QPointF centre = grid.cell(day);
            const Seconds screens = view.days[day].screens;
            if (frame.isNewest(day))
                drawHalo(surface, centre, radius);
            MoonDisc::draw(surface, centre, radius, screens, moonlight(frame.isNewest(day)));
            labels.date(day, centre + QPointF(0, radius + 16));
            labels.plain(hasScreenTime(screens) ? dayHM(screens) : u"–"_s, centre + QPointF(0, radius + 31));
        }
    }

    void markDay(DrawingSurface& surface, const Frame& frame, const LongView&, int day) const override {
        const MoonGrid grid{frame};
        surface.stroke(circlePath(grid.cell(day), grid.radius() + 5), {.color = skin.ink().color(0.8), .width = 1.2});
    }

    std::optional<double> placeAt(const Frame& frame, QPointF point) const override {
        const MoonGrid grid{frame};
        const double column = std::trunc(point.x() / grid.cellWidth());
        if (!std::isfinite(column))
            return std::nullopt;
        return std::trunc(point.y() / grid.rowHeight()) * grid.columns() + clamped(column, 0, grid.columns() - 1);
    }

    void drawMiniDay(DrawingSurface& surface, const MiniDay& view) const override {
        const double radius = 0.44 * std::min(surface.width(), surface.height());
        MoonDisc::draw(surface, surface.rect().center(), radius, view.day.screens, moonlight(view.on));
    }

    void drawGlyph(DrawingSurface& surface, const QColor& tint) const override {
        constexpr double diameter = 14;
        // Subtracting flattens the curves to a fixed tolerance, so it is done at a size where that cannot be seen.
        constexpr double large = 1000;
        const QPainterPath crescent =
            circlePath({0, 0}, 0.5 * large) - circlePath(QPointF(-0.36, -0.16) * large, 0.46 * large);
        const QTransform shrink = QTransform::fromScale(diameter / large, diameter / large);
        surface.fill(shrink.map(crescent).translated(surface.rect().center()), tint);
    }
};

} // namespace

const Look& moonLook() {
    static const MoonLook look;
    return look;
}

#include "core/looks/many-days/DayLabels.h"
#include "core/looks/many-days/Frame.h"
#include "core/looks/skins/Look.h"
#include "core/looks/small/GlyphBox.h"
#include "core/looks/small/MiniPen.h"
#include "core/looks/surface/Gradients.h"
#include "core/looks/surface/Mulberry32.h"
#include "core/looks/surface/Paths.h"

namespace {

constexpr Skin skin = Skin::desert;
constexpr RGB sandAtFoot = 0x7A3F2B;
constexpr double dayDuneHeight = 0.84;

// Many days are columns of falling sand, midnight at the top. A short run stands at the right.
struct Columns {
    static constexpr int fewestSlots = 14;

    Look::Frame frame;

    int emptySlots() const { return std::max(fewestSlots - frame.count, 0); }
    double width() const { return frame.plotWidth() / (emptySlots() + frame.count); }
    double left(int day) const { return frame.plotLeft() + (emptySlots() + day) * width(); }
    double middle(int day) const { return left(day) + width() / 2; }
    double y(double shareOfDay) const { return 8 + shareOfDay * (frame.height - 96); }
    double floor() const { return frame.height - 26; }

    RGB color(int day) const {
        return frame.isNewest(day) ? skin.light() : RGB(0xD98A53).mix(0xF2BD8C, frame.recency(day));
    }
};

void drawHourScale(const DayLabels& labels, const Columns& columns) {
    const double edge = columns.frame.plotLeft();
    for (int hour = 0; hour <= 24; hour += 3) {
        const bool major = hour % 6 == 0;
        const double y = columns.y(hour / 24.0);
        const double length = major ? 9 : 5;
        labels.surface.fill(QRectF(edge - 5 - length, y - 0.5, length, 1), skin.ink().color(major ? 0.45 : 0.25));
        if (major)
            labels.hour(hour, {edge - 18, y}, DrawingSurface::Anchor::trailing);
    }
}

void drawGrains(DrawingSurface& surface, const Columns& columns, int day, const Levels& levels, Mulberry32& random) {
    const double spread = 0.24 * std::min(34.0, columns.width());
    const RGB color = columns.color(day);
    for (int bin = 0; bin < DayCurve::n; ++bin) {
        for (int grains = rounded(levels[bin] * 3.4); grains > 0; --grains) {
            const auto [size, delay, drift, moreDrift] = random.next<4>();
            const double opacity = columns.frame.isNewest(day) ? 0.95 : 0.4 + 0.45 * random.next();
            const QPointF centre(columns.middle(day) + (drift + moreDrift - 1) * spread,
                                 columns.y((bin + delay) / DayCurve::n));
            surface.fillCircle(centre, 0.7 + 0.7 * size, color.color(opacity));
        }
    }
}

// `share` is of the tallest pile.
void drawPile(DrawingSurface& surface, const Columns& columns, int day, double share) {
    const double halfWidth = std::min(40.0, columns.width()) / 2;
    const double height = 46 * share;
    const auto at = [&](double across, double up) {
        return QPointF(columns.middle(day) + across * halfWidth, columns.floor() - up * height);
    };
    QPainterPath pile(at(-1, 0));
    pile.cubicTo(at(-0.5, 0.1), at(-0.25, 0.95), at(0, 1));
    pile.cubicTo(at(0.25, 0.95), at(0.5, 0.1), at(1, 0));
    const RGB color = columns.color(day);
    surface.fill(pile, verticalGradient(at(0, 1).y(), columns.floor(), color.color(), color.color(0.45)));
}

class DesertLook final : public Look {
public:
    // Looking far ahead and little back gives each rise a long slope before its crest and a steep face after it.
    WideCurve shape(const WideCurve& curve) const override {
        return DayCurve::smooth(Wide::exponentiallySmoothed(curve, 2.2, 9), 1.2);
    }

    void drawScene(DrawingSurface& surface, const Scene& scene) const override {
        const ScenePen& pen = scene.pen;
        if (scene.sunHour)
            pen.sun(surface, scene.sunPoint(0.6), 17 * pen.unit);
        pen.fillArea(surface, scene.usual, 0.8, pen.gradient(0.8, 0xE9B592, 0xEFB98F));
        pen.dune(surface, scene.day.shaped, {dayDuneHeight, 0xFBC38D, 0xE0935C}, 0xB76A42);
        pen.dune(surface, scene.middle.shaped, {0.62, 0xE9A067, 0xC97446}, 0x98502F);
        pen.dune(surface, scene.top.shaped, {0.42, 0xC9713F, 0x8D4A30}, 0x6D3626);
        pen.ground(surface, sandAtFoot, 90);
        pen.mist(surface, 0.12, sandAtFoot.color(), 1);
    }

    double labelY(const ScenePen& pen, double level) const override { return pen.y(level * dayDuneHeight) - 20; }

    IconLayout iconLayout() const override { return {.sunAt = 8}; }

    double heightOfDays(int, double width) const override { return Frame::roomy(width) ? 340 : 300; }

    void drawDays(DrawingSurface& surface, const Frame& frame, const LongView& view) const override {
        const Columns columns{frame};
        const DayLabels labels{surface, view};
        Seconds mostScreens = 1;
        for (const DayCurve& curve : view.days)
            mostScreens = std::max(mostScreens, curve.screens);

        drawHourScale(labels, columns);
        Mulberry32 random(3);
        for (int day = 0; day < frame.count; ++day) {
            drawGrains(surface, columns, day, drawable(view.days[day].levels), random);
            drawPile(surface, columns, day, clamped(view.days[day].screens / mostScreens, 0, 1));
            if (labels.isDated(day))
                labels.date(day, {columns.middle(day), frame.height - 12});
        }
    }

    void markDay(DrawingSurface& surface, const Frame& frame, const LongView&, int day) const override {
        const Columns columns{frame};
        surface.fill(roundedPath({columns.left(day), 0, columns.width(), frame.height - 24}, 5),
                     skin.ink().color(0.12));
    }

    std::optional<double> placeAt(const Frame& frame, QPointF point) const override {
        const Columns columns{frame};
        return std::floor((point.x() - frame.plotLeft()) / columns.width()) - columns.emptySlots();
    }

    void drawMiniDay(DrawingSurface& surface, const MiniDay& view) const override {
        MiniPen(surface, view, skin.bar()).silhouette();
    }

    void drawGlyph(DrawingSurface& surface, const QColor& tint) const override {
        const GlyphBox box{{3, 2, 12, 14}};
        QPainterPath hourglass(box(0.08, 0));
        hourglass.lineTo(box(0.92, 0));
        hourglass.quadTo(box(0.92, 0.34), box(0.55, 0.5));
        hourglass.quadTo(box(0.92, 0.66), box(0.92, 1));
        hourglass.lineTo(box(0.08, 1));
        hourglass.quadTo(box(0.08, 0.66), box(0.45, 0.5));
        hourglass.quadTo(box(0.08, 0.34), box(0.08, 0));
        hourglass.closeSubpath();
        surface.fill(hourglass, tint);
        surface.stroke(hourglass, {.color = tint, .width = 0.8, .join = Qt::RoundJoin});
    }
};

} // namespace

const Look& desertLook() {
    static const DesertLook look;
    return look;
}

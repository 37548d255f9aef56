#include "core/looks/many-days/StackedLook.h"
#include "core/looks/small/GlyphBox.h"
#include "core/looks/small/MiniPen.h"
#include "core/looks/surface/Gradients.h"
#include "core/looks/surface/Paths.h"

namespace {

constexpr Skin skin = Skin::mountain;
constexpr RGB alpenglow = 0xFF9A6B;

class MountainLook final : public StackedLook {
public:
    MountainLook()
        : StackedLook({.top = 48,
                       .backAmplitude = 44,
                       .frontAmplitude = 58,
                       .smoothing = 2.4,
                       .fade = 26,
                       .back = 0xE2E8F0,
                       .front = 0x5F7DA3,
                       .newest = alpenglow,
                       .newestLine = RGB::white().color(0.95),
                       .backLineOpacity = 0.75,
                       .frontLineOpacity = 0.75}) {}

    // Broad massifs that keep some of the day's detail as crags.
    WideCurve shape(const WideCurve& curve) const override {
        const WideCurve crags = DayCurve::smooth(curve, 1.1);
        WideCurve ridge = Wide::exponentiallySmoothed(curve, 5.2, 5.2);
        for (std::size_t i = 0; i < ridge.size(); ++i)
            ridge[i] = (0.06 * crags[i] + ridge[i] * (0.28 * crags[i] + 0.72)) * 0.98;
        return ridge;
    }

    void drawScene(DrawingSurface& surface, const Scene& scene) const override {
        const ScenePen& pen = scene.pen;
        const auto& parts = skin.parts();
        const QGradientStops litCrest{{0, alpenglow.color()},
                                      {0.22, RGB(0xF0A08E).color()},
                                      {0.62, parts[2].color()},
                                      {1, RGB(0xC6D3E2).color()}};

        if (scene.sunHour)
            pen.sun(surface, scene.sunPoint(0.66), 15 * pen.unit);
        pen.fillArea(surface, scene.usual, 1,
                     verticalGradient(pen.y(1), pen.base, skin.usual().color(), skin.usual().color(0.25)));
        pen.fillArea(surface, scene.day.shaped, 1, verticalGradient(pen.y(1), pen.base, litCrest));
        pen.fillArea(surface, scene.middle.shaped, 0.86, pen.gradient(0.8, parts[1], 0x9FB4CD));
        pen.fillArea(surface, scene.top.shaped, 0.66, pen.gradient(0.6, parts[0], 0x7690B0));
        pen.mist(surface, 0.3, skin.ground().color(0.97), 2);
        pen.ground(surface);
    }

    double labelY(const ScenePen& pen, double level) const override { return pen.y(level) - 15; }

    IconLayout iconLayout() const override { return {.floor = 18, .amp = 74}; }

    void drawMiniDay(DrawingSurface& surface, const MiniDay& view) const override {
        MiniPen(surface, view, 0xA9BBD0).silhouette();
    }

    void drawGlyph(DrawingSurface& surface, const QColor& tint) const override {
        const GlyphBox box{{0.5, 3, 17, 12}};
        const QPainterPath peaks = polygonPath({box(0, 1), box(0.36, 0.05), box(0.55, 0.5), box(0.7, 0.28), box(1, 1)});
        surface.fill(peaks, tint);
        surface.stroke(peaks, {.color = tint, .join = Qt::RoundJoin});
    }
};

} // namespace

const Look& mountainLook() {
    static const MountainLook look;
    return look;
}

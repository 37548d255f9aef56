#pragma once

#include "core/looks/drawings/LongView.h"
#include "core/looks/scene/Scene.h"
#include "core/looks/surface/DrawingSurface.h"

struct MiniDay;

// How one look draws. Each is implemented in the file named after it; their colours and texts are in `Palette`.
class Look {
public:
    // The scene of the application's icon, measured on a tile 112 wide.
    struct IconLayout {
        double floor = 30;
        double amp = 62;
        double sunAt = 11.2;
        double unit = 0.5;
    };

    using Frame = LongView::Frame;

    static const Look& of(Skin skin);
    virtual ~Look() = default;

    // Smooths recorded levels into the look's kind of land.
    virtual WideCurve shape(const WideCurve& curve) const = 0;
    // Everything between the sky and the labels.
    virtual void drawScene(DrawingSurface& surface, const Scene& scene) const = 0;
    // Where a label floats above land of this level.
    virtual double labelY(const ScenePen& pen, double level) const = 0;
    virtual double rulerTop(const ScenePen& pen) const { return pen.base + 16; }
    virtual IconLayout iconLayout() const { return {}; }

    // The many-day view. All but `heightOfDays` are given at least one day.
    virtual double heightOfDays(int count, double width) const = 0;
    virtual void drawDays(DrawingSurface& surface, const Frame& frame, const LongView& view) const = 0;
    virtual void markDay(DrawingSurface& surface, const Frame& frame, const LongView& view, int day) const = 0;
    // The place under a point, which may lie before the first day or after the last, or not be a number.
    virtual std::optional<double> placeAt(const Frame& frame, QPointF point) const = 0;

    virtual void drawMiniDay(DrawingSurface& surface, const MiniDay& view) const = 0;
    virtual void drawGlyph(DrawingSurface& surface, const QColor& tint) const = 0;
};

const Look& mountainLook();
const Look& seaLook();
const Look& desertLook();
const Look& forestLook();
const Look& moonLook();
const Look& starsLook();

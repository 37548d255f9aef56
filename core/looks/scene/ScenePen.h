#pragma once

#include "core/looks/Skin.h"
#include "core/looks/scene/TimeBand.h"
#include "core/records/base/Calendar.h"

#include <QPolygonF>

class DrawingSurface;
struct FigureSet;

// Draws the pieces that the looks compose their landscapes of.
struct ScenePen {
    // One layer of a landscape: how high a full level stands, as a share of `amp`, and its colours from there down.
    struct Relief {
        double factor = 1;
        RGB top;
        RGB bottom;
    };

    const FigureSet& f;
    Skin t;
    // The y of the line between landscape and ground.
    double base = 0;
    double amp = 0;
    // The scene is drawn at full size.
    bool big = false;
    TimeBand band;
    // The scale of suns, trees, puffs and stars.
    double unit = 1;

    // The y that lies `factor` amplitudes above the baseline.
    double y(double factor) const { return base - factor * amp; }
    // Shapes end a little under the baseline, so that no seam shows above the ground.
    double foot() const { return base + 2; }

    QPolygonF outline(const WideCurve& curve, double factor) const;
    void fillArea(DrawingSurface& surface, const WideCurve& curve, double factor, const QBrush& brush) const;
    // A gradient from `factor` amplitudes up down to the baseline.
    QBrush gradient(double factor, RGB top, RGB bottom) const;

    // The ground in the look's own colour, which it reaches `depth` below a baseline in `edge`.
    void ground(DrawingSurface& surface, RGB edge, double depth) const;
    void ground(DrawingSurface& surface) const;
    // Fades the lowest `depth` amplitudes of the landscape into a colour, ending `overlap` below the baseline.
    void mist(DrawingSurface& surface, double depth, const QColor& color, double overlap) const;

    void sun(DrawingSurface& surface, QPointF centre, double radius) const;
    void moon(DrawingSurface& surface, QPointF centre, double radius) const;
    void trees(DrawingSurface& surface, const WideCurve& raw, const WideCurve& shaped, const Relief& relief,
               std::uint32_t seed) const;
    void dune(DrawingSurface& surface, const WideCurve& curve, const Relief& relief, RGB shade) const;
    void clouds(DrawingSurface& surface, const WideCurve& curve, const Relief& relief, std::uint32_t seed,
                double opacity = 1) const;

    // Reads the day as a clock, from y = `top` down.
    void ruler(DrawingSurface& surface, double top, std::optional<double> now,
               const std::optional<Calendar>& calendar) const;
};

#pragma once

#include "core/looks/drawings/SceneView.h"
#include "core/looks/scene/ScenePen.h"
#include "core/looks/surface/DrawingSurface.h"

// Everything that a look needs for one drawing of a `SceneView`, worked out for a size.
struct Scene {
    // Screen time as it was recorded, and as the look shapes it.
    struct Layer {
        WideCurve raw;
        WideCurve shaped;
    };

    struct Label {
        FigureSet::Mark mark;
        QPointF centre;
        // Where its text lies.
        QRectF extent;

        // Its name, and how long the stretch was.
        std::vector<DrawingSurface::Run> runs(Skin skin) const;
    };

    Scene(const SceneView& view, QSizeF size);

    ScenePen pen;
    WideCurve usual;
    // Each is a part of the one before: all the day's time; all but leisure and talk; only AI, own sites and learning.
    Layer day;
    Layer middle;
    Layer top;
    // Absent on a finished day, which has no sun.
    std::optional<double> sunHour;

    // Where the sun stands if it is `factor` amplitudes high. Only for a scene with a sun.
    QPointF sunPoint(double factor) const { return {pen.band.x(sunHour.value()), pen.y(factor)}; }

    // The longest stretches that lie far enough apart to be named, each above its highest point.
    std::vector<Label> labels() const;

private:
    Label labelOf(const FigureSet::Mark& mark) const;
};

#include "core/looks/drawings/SceneView.h"

#include "core/looks/scene/Scene.h"
#include "core/looks/skins/Look.h"
#include "core/looks/surface/Gradients.h"

namespace {

constexpr double widestDay = 1400;

void drawLabels(DrawingSurface& surface, const Scene& scene) {
    for (const Scene::Label& label : scene.labels())
        surface.text(label.runs(scene.pen.t), label.centre);
}

} // namespace

double SceneView::edge(double width, double inset) { return inset + std::max((width - widestDay) / 2, 0.0); }

void SceneView::draw(QPainter& painter, const QRectF& frame) const {
    if (!frame.isValid())
        return;
    DrawingSurface surface(painter, frame);
    const Look& look = Look::of(t);
    const Scene scene(*this, frame.size());
    const ScenePen& pen = scene.pen;

    // The sky goes on behind the ground's edge, which at a fractional scale covers only part of a pixel.
    surface.fill(QRectF(0, 0, surface.width(), pen.foot()), verticalGradient(0, pen.base, t.sky()));
    look.drawScene(surface, scene);
    if (labels)
        drawLabels(surface, scene);
    if (axis)
        pen.ruler(surface, look.rulerTop(pen), scene.sunHour, calendar);
}

#include "core/looks/drawings/SkinThumb.h"

#include "core/looks/drawings/SceneView.h"

void SkinThumb::draw(QPainter& painter, const QRectF& frame) const {
    const double height = frame.height();
    SceneView{.f = set, .t = skin, .floor = 0.2 * height, .amp = 0.56 * height, .unit = 0.5}.draw(painter, frame);
}

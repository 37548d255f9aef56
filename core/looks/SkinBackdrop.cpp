#include "core/looks/SkinBackdrop.h"

#include "core/looks/surface/Gradients.h"

#include <QPainter>

void SkinBackdrop::draw(QPainter& painter, const QRectF& frame) const {
    painter.fillRect(frame,
                     verticalGradient(frame.center().y(), frame.bottom(), skin.ground().color(), skin.deep().color()));
}

QColor SkinBackdrop::top(Skin skin) { return skin.sky().constFirst().second; }

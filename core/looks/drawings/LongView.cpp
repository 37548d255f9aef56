#include "core/looks/drawings/LongView.h"

#include "core/looks/Ink.h"
#include "core/looks/many-days/Frame.h"
#include "core/looks/skins/Look.h"

void LongView::draw(QPainter& painter, const QRectF& frame) const {
    if (days.empty() || !frame.isValid())
        return;
    DrawingSurface surface(painter, frame);
    const Frame layout{.count = static_cast<int>(days.size()), .width = frame.width(), .height = frame.height()};
    if (!pick)
        Look::of(t).drawDays(surface, layout, *this);
    else if (*pick >= 0 && *pick < layout.count)
        Look::of(t).markDay(surface, layout, *this, *pick);
}

QColor LongView::glow() const { return Ink(t).run(); }

double LongView::height(Skin skin, int count, double width) { return Look::of(skin).heightOfDays(count, width); }

std::optional<int> LongView::index(Skin skin, QPointF point, int count, QSizeF size) {
    if (count <= 0 || size.isEmpty())
        return std::nullopt;
    const Frame frame{.count = count, .width = size.width(), .height = size.height()};
    const std::optional<double> place = Look::of(skin).placeAt(frame, point);
    if (place && *place >= 0 && *place < count)
        return static_cast<int>(*place);
    return std::nullopt;
}

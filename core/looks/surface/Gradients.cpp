#include "core/looks/surface/Gradients.h"

#include <algorithm>

QGradientStops evenStops(const QList<QColor>& colors) {
    const auto steps = static_cast<double>(std::max<qsizetype>(colors.size() - 1, 1));
    QGradientStops stops;
    for (const QColor& color : colors)
        stops.append({static_cast<double>(stops.size()) / steps, color});
    return stops;
}

QBrush verticalGradient(double top, double bottom, const QGradientStops& stops) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops(stops);
    return gradient;
}

QBrush verticalGradient(double top, double bottom, const QColor& from, const QColor& to) {
    return verticalGradient(top, bottom, {{0, from}, {1, to}});
}

QBrush radialGradient(QPointF centre, double startRadius, double endRadius, const QColor& inner, const QColor& outer) {
    if (!(endRadius > startRadius))
        return outer;
    QRadialGradient gradient(centre, endRadius);
    gradient.setStops({{std::max(startRadius / endRadius, 0.0), inner}, {1, outer}});
    return gradient;
}

QColor cleared(QColor color) {
    color.setAlpha(0);
    return color;
}

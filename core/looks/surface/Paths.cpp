#include "core/looks/surface/Paths.h"

#include <QtMath>

#include <algorithm>
#include <numbers>

namespace {

// The share of a corner's quarter circle that is given up to easing in and out.
constexpr double cornerSmoothing = 0.6;

// The first half of a continuous corner, as (distance back along the side, distance inwards) from the corner's
// tip. The second half is its mirror image.
struct HalfCorner {
    QPointF start;
    QPointF easeOut;
    QPointF easeIn;
    QPointF arcStart;
    QPointF arcHandle;
};

HalfCorner halfCorner(double radius, double room) {
    const double smoothing = std::min(cornerSmoothing, room / radius - 1);
    const double eased = smoothing * std::numbers::pi / 4;
    const double sweep = std::numbers::pi / 2 - 2 * eased;
    const double start = (1 + smoothing) * radius;
    // Where the arc's first tangent meets the side.
    const double knee = radius * (1 - std::tan(eased / 2));
    const QPointF arcStart = radius * QPointF(1 - std::sin(eased), 1 - std::cos(eased));
    const double handle = radius * std::tan(sweep / 4) * 4 / 3;
    return {.start = {start, 0},
            .easeOut = {knee + (start - knee) / 3, 0},
            .easeIn = {knee, 0},
            .arcStart = arcStart,
            .arcHandle = arcStart + handle * QPointF(-std::cos(eased), std::sin(eased))};
}

// Turns right around `tip`, which is reached travelling along `heading`.
void addCorner(QPainterPath& path, const HalfCorner& half, QPointF tip, QPointF heading) {
    const QPointF onward(-heading.y(), heading.x());
    const auto entering = [&](QPointF point) { return tip - heading * point.x() + onward * point.y(); };
    const auto leaving = [&](QPointF point) { return entering(point.transposed()); };
    path.lineTo(entering(half.start));
    path.cubicTo(entering(half.easeOut), entering(half.easeIn), entering(half.arcStart));
    path.cubicTo(entering(half.arcHandle), leaving(half.arcHandle), leaving(half.arcStart));
    path.cubicTo(leaving(half.easeIn), leaving(half.easeOut), leaving(half.start));
}

QPainterPath windingPath() {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    return path;
}

} // namespace

QPainterPath roundedPath(const QRectF& rect, double radius) {
    QPainterPath path = windingPath();
    if (!rect.isValid())
        return path;
    if (!(radius > 0)) {
        path.addRect(rect);
        return path;
    }
    const double room = std::min(rect.width(), rect.height()) / 2;
    const HalfCorner half = halfCorner(std::min(radius, room), room);
    path.moveTo(rect.topLeft() + half.start);
    addCorner(path, half, rect.topRight(), {1, 0});
    addCorner(path, half, rect.bottomRight(), {0, 1});
    addCorner(path, half, rect.bottomLeft(), {-1, 0});
    addCorner(path, half, rect.topLeft(), {0, -1});
    path.closeSubpath();
    return path;
}

QPainterPath circlePath(QPointF centre, double radius) {
    QPainterPath path = windingPath();
    if (radius > 0)
        path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath arcPath(QPointF centre, double radius, double from, double to) {
    QPainterPath path = windingPath();
    if (!(radius > 0))
        return path;
    const QRectF square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt counts its angles anticlockwise.
    path.arcMoveTo(square, -from);
    path.arcTo(square, -from, from - to);
    return path;
}

QPointF pointOnCircle(QPointF centre, double radius, double degrees) {
    const double angle = qDegreesToRadians(degrees);
    return centre + radius * QPointF(std::cos(angle), std::sin(angle));
}

QPainterPath linePath(const QPolygonF& points) {
    QPainterPath path = windingPath();
    path.addPolygon(points);
    return path;
}

QPainterPath polygonPath(const QPolygonF& points) {
    QPainterPath path = linePath(points);
    path.closeSubpath();
    return path;
}

QPainterPath smoothPath(const QPolygonF& points, std::optional<double> close) {
    QPainterPath path = windingPath();
    if (points.isEmpty())
        return path;
    const qsizetype last = points.size() - 1;
    const auto at = [&](qsizetype i) { return points[std::clamp<qsizetype>(i, 0, last)]; };
    path.moveTo(at(0));
    for (qsizetype i = 0; i < last; ++i)
        path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    if (close) {
        path.lineTo(at(last).x(), *close);
        path.lineTo(at(0).x(), *close);
        path.closeSubpath();
    }
    return path;
}

QRectF centredSquare(const QRectF& frame, double side) {
    return {frame.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

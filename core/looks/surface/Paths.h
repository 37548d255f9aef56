#pragma once

#include <QPainterPath>
#include <QPolygonF>

#include <optional>

// A rounded rectangle with continuous corners: each side eases into its corner's arc instead of meeting it at a
// jump in curvature. The radius is limited to half the shorter side, which makes a capsule.
QPainterPath roundedPath(const QRectF& rect, double radius);

QPainterPath circlePath(QPointF centre, double radius);

// Part of a circle, clockwise on the screen from `from` to `to`, in degrees from three o'clock.
QPainterPath arcPath(QPointF centre, double radius, double from, double to);

// The point of a circle at an angle measured as in `arcPath`.
QPointF pointOnCircle(QPointF centre, double radius, double degrees);

// Straight lines through the points.
QPainterPath linePath(const QPolygonF& points);
// The same, closed.
QPainterPath polygonPath(const QPolygonF& points);

// The Catmull-Rom spline through the points. With `close` it goes on to that y under both ends and is closed.
QPainterPath smoothPath(const QPolygonF& points, std::optional<double> close = std::nullopt);

QRectF centredSquare(const QRectF& frame, double side);

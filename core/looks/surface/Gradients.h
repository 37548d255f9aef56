#pragma once

#include <QBrush>

// The colours as stops, evenly spaced.
QGradientStops evenStops(const QList<QColor>& colors);

// A gradient down the screen from y = `top` to y = `bottom`.
QBrush verticalGradient(double top, double bottom, const QGradientStops& stops);
QBrush verticalGradient(double top, double bottom, const QColor& from, const QColor& to);

// `inner` up to `startRadius` from the centre, blending into `outer` at `endRadius`.
QBrush radialGradient(QPointF centre, double startRadius, double endRadius, const QColor& inner, const QColor& outer);

// The same colour with no opacity: the far end of a fade.
QColor cleared(QColor color);

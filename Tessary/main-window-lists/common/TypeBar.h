#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/analysis/detail/Detail.h"
#include "core/looks/Ink.h"

class QPainter;

// How time divides between the types: one bar in segments, and a legend under it. Slivers are left out of both.
struct TypeBar : View {
    TypeBar(const std::vector<Detail::TypeTotal>& totals, const Ink& ink, double height);

    // A piece of a bar with round ends.
    static void fillSegment(QPainter& painter, const QRectF& bar, double left, double width, const QColor& color);
};

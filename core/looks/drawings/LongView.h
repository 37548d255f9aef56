#pragma once

#include "core/analysis/figure/DayCurve.h"
#include "core/looks/Skin.h"
#include "core/records/base/Calendar.h"

class QPainter;

// A run of days in the idiom of a look: ridges, waves, falls of sand, tree rings, moons or arcs.
struct LongView {
    struct Frame;

    // Oldest first. The last is emphasised.
    std::vector<DayCurve> days;
    Skin t;
    // Draws only the mark of this day, to be laid over the view of the days, so that hovering stays cheap.
    std::optional<int> pick = {};
    // Dates the days and finds the Mondays.
    Calendar calendar = Calendar::current();

    void draw(QPainter& painter, const QRectF& frame) const;

    // The colour of emphasis.
    QColor glow() const;

    static double height(Skin skin, int count, double width);
    // The day under a point.
    static std::optional<int> index(Skin skin, QPointF point, int count, QSizeF size);
};

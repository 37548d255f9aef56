#pragma once

#include "core/analysis/figure/ScreenYear.h"
#include "core/looks/Skin.h"

class QPainter;

// A calendar year as one strip: a bar of screen time for each day, and the months named underneath.
struct YearRuler {
    using Year = ScreenYear;

    Year year;
    Skin t;
    int selected = 0;
    int today = 0;
    std::optional<int> hover = {};

    void draw(QPainter& painter, const QRectF& frame) const;
    // Only the hovered day, to be laid over a kept picture of the ruler, so that hovering stays cheap.
    void drawHover(QPainter& painter, const QRectF& frame) const;

    // The day nearest to `x`, or -1 in a year without days.
    static int index(double x, double width, int count);
};

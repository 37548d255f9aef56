#pragma once

#include "core/looks/many-days/DayLabels.h"
#include "core/looks/many-days/Frame.h"

// Days as rings or arcs about one centre, the newest outermost, with the hours around the rim.
struct Dial {
    LongView::Frame frame;
    QPointF centre;
    double radius = 0;
    // The share of the radius that a full run of days takes up.
    double depth = 0;
    // In degrees, clockwise from three o'clock: where the day begins and how far it goes.
    double midnight = 0;
    double sweep = 0;

    double gap() const;
    double radiusOf(int day) const { return radius - gap() * (frame.count - 1 - day); }
    double angleOf(double bin) const { return midnight + sweep * bin / DayCurve::n; }
    double placeAt(QPointF point) const;

    // A tick for every hour and a number for every sixth; on an open dial the two ends get no number.
    void drawHours(const DayLabels& labels) const;
};

// A day's smoothed levels, with nothing after the present hour.
Levels levelsSoFar(const DayCurve& day, double smoothing);

#pragma once

#include "core/looks/drawings/LongView.h"
#include "core/looks/surface/DrawingSurface.h"

// Writes the dates and hours of a many-day view.
struct DayLabels {
    static constexpr double size = 10.5;

    DrawingSurface& surface;
    const LongView& view;

    bool isMonday(int day) const;
    // The newest day has a date, and so has every Monday that is not about to run into it.
    bool isDated(int day) const;

    // These give the x at which their text ends.
    double date(int day, QPointF point, DrawingSurface::Anchor anchor = DrawingSurface::Anchor::centre) const;
    double hour(int hour, QPointF point, DrawingSurface::Anchor anchor = DrawingSurface::Anchor::centre) const;
    double plain(const QString& text, QPointF point,
                 DrawingSurface::Anchor anchor = DrawingSurface::Anchor::centre) const;
};

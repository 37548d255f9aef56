#include "core/looks/many-days/Dial.h"

#include "core/looks/scene/WideCurve.h"
#include "core/looks/surface/Paths.h"

#include <QLineF>

double Dial::gap() const {
    // A short run is spaced like a full one, and leaves the middle empty.
    const int fullRun = frame.narrow() ? 14 : 28;
    return depth * radius / (std::max(frame.count, fullRun) - 1);
}

double Dial::placeAt(QPointF point) const {
    return frame.count - 1 - std::round((radius - QLineF(centre, point).length()) / gap());
}

void Dial::drawHours(const DayLabels& labels) const {
    const bool closed = sweep >= 360;
    for (int hour = 0; hour <= (closed ? 23 : 24); ++hour) {
        const bool major = hour % 6 == 0;
        const auto beyondRim = [&](double distance) {
            return pointOnCircle(centre, radius + distance, angleOf(hour * DayCurve::binsPerHour));
        };
        labels.surface.stroke(linePath({beyondRim(9), beyondRim(major ? 16 : 12)}),
                              {.color = labels.view.t.ink().color(major ? 0.6 : 0.28)});
        if (major && (closed || hour % 24 != 0))
            labels.hour(hour, beyondRim(26));
    }
}

Levels levelsSoFar(const DayCurve& day, double smoothing) {
    Levels levels = DayCurve::smooth(drawable(day.levels), smoothing);
    for (int bin = 0; bin < DayCurve::n; ++bin) {
        if (static_cast<double>(bin) / DayCurve::binsPerHour >= day.until)
            levels[bin] = 0;
    }
    return levels;
}

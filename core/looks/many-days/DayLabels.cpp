#include "core/looks/many-days/DayLabels.h"

#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

bool DayLabels::isMonday(int day) const {
    return view.calendar.date(view.days[day].start + secondsPerDay / 2).dayOfWeek() == Qt::Monday;
}

bool DayLabels::isDated(int day) const {
    const auto daysAfter = std::ssize(view.days) - 1 - day;
    return daysAfter == 0 || (daysAfter >= 2 && isMonday(day));
}

double DayLabels::date(int day, QPointF point, DrawingSurface::Anchor anchor) const {
    const DayCurve& curve = view.days[day];
    const QString text = curve.live() ? L("Today") : Fmt::date(curve.start, "Md", view.calendar);
    if (&curve == &view.days.back())
        return surface.text({{.text = text, .size = size, .weight = QFont::DemiBold, .color = view.glow()}}, point,
                            anchor);
    return plain(text, point, anchor);
}

double DayLabels::hour(int hour, QPointF point, DrawingSurface::Anchor anchor) const {
    return plain(L("%lld", hour), point, anchor);
}

double DayLabels::plain(const QString& text, QPointF point, DrawingSurface::Anchor anchor) const {
    return surface.text({{.text = text, .size = size, .color = view.t.sub().color()}}, point, anchor);
}

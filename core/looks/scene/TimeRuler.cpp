#include "core/looks/scene/TimeRuler.h"

#include "core/analysis/figure/FigureSet.h"
#include "core/looks/DayText.h"
#include "core/looks/Ink.h"
#include "core/looks/scene/ScenePen.h"
#include "core/looks/surface/DrawingSurface.h"
#include "core/looks/surface/Paths.h"
#include "core/records/text/L.h"

#include <numeric>

namespace {

constexpr double activeLevel = 0.3;

double barHeight(int bin) {
    if (bin % (3 * DayCurve::binsPerHour) == 0)
        return 13;
    return bin % DayCurve::binsPerHour == 0 ? 10 : 7;
}

} // namespace

double TimeRuler::clock(double hour) const {
    if (!calendar)
        return hour;
    const Seconds moment = day.start + hour * secondsPerHour;
    return hour + (calendar->utcOffset(moment) - calendar->utcOffset(day.start) + calendar->timeOfDay(day.start)) /
                      secondsPerHour;
}

double TimeRuler::at(int clockHour) const {
    if (!calendar)
        return clockHour;
    const QDate date = calendar->date(day.start);
    const Seconds moment = clockHour >= 24 ? calendar->instant(date.addDays(clockHour / 24), clockHour % 24)
                                           : calendar->instant(date, clockHour);
    return (moment - day.start) / secondsPerHour;
}

std::vector<TimeRuler::Bar> TimeRuler::bars() const {
    const Levels levels = drawable(day.levels);
    const int binsPerBar = wide() ? 1 : 3;
    std::vector<Bar> bars;
    for (int bin = 0; bin < DayCurve::n; bin += binsPerBar) {
        const auto first = levels.begin() + bin;
        const bool active = std::accumulate(first, first + binsPerBar, 0.0) / binsPerBar > activeLevel;
        const double hour = static_cast<double>(bin) / DayCurve::binsPerHour;
        const double quietOpacity = now && hour > *now ? 0.16 : 0.32;
        bars.push_back({.hour = hour,
                        .width = active ? 1.6 : 1,
                        .height = barHeight(rounded(clock(hour) * DayCurve::binsPerHour)),
                        .opacity = active ? 0.95 : quietOpacity});
    }
    return bars;
}

std::vector<int> TimeRuler::labelledHours() const {
    const double clockRoom = wide() ? 1.1 : 2.2;
    std::vector<int> hours;
    for (int hour = 0; hour <= 24; hour += wide() ? 3 : 6) {
        const double place = at(hour);
        if (place >= 0 && place <= 24 && (!now || std::abs(*now - place) > clockRoom))
            hours.push_back(hour);
    }
    return hours;
}

std::optional<double> TimeRuler::sleepLabelHour() const {
    if (!wide() || !(day.asleep > 0))
        return std::nullopt;
    double fellAsleep = 24;
    double wokeUp = 0;
    for (const HourRange& range : day.sleep) {
        // What begins after noon is a nap, or the next night.
        if (range.lower < 12) {
            fellAsleep = std::min(fellAsleep, range.lower);
            wokeUp = std::max(wokeUp, range.upper);
        }
    }
    return wokeUp > fellAsleep ? std::optional((fellAsleep + wokeUp) / 2) : std::nullopt;
}

void ScenePen::ruler(DrawingSurface& surface, double top, std::optional<double> now,
                     const std::optional<Calendar>& calendar) const {
    const TimeRuler layout{.day = f.day, .band = band, .now = now, .calendar = calendar};
    const Ink ink(t);
    const double hoursY = top + 25;

    for (const TimeRuler::Bar& bar : layout.bars())
        surface.fill(QRectF(band.x(bar.hour) - 0.5, top, bar.width, bar.height), t.ink().color(bar.opacity));

    for (const HourRange& range : f.day.sleep) {
        const double from = band.x(clamped(range.lower, 0, 24));
        const double to = band.x(clamped(range.upper, 0, 24));
        surface.fill(roundedPath({from, top - 5, to - from, 2}, 1), t.ink().color(0.45));
    }
    if (const std::optional<double> hour = layout.sleepLabelHour()) {
        surface.text({{.text = L("Asleep") + u"  "_s, .color = ink.sub()},
                      {.text = dayHM(f.day.asleep), .weight = QFont::DemiBold, .color = ink.ink()}},
                     {band.x(*hour), top + 46});
    }

    for (const int hour : layout.labelledHours())
        surface.text({{.text = L("%lld", hour), .size = 10.5, .color = ink.sub()}}, {band.x(layout.at(hour)), hoursY});

    if (now) {
        surface.fill(roundedPath({band.x(*now) - 1.25, top - 6, 2.5, 22}, 1.2), t.light().color());
        surface.text({{.text = dayClock(layout.clock(*now)), .weight = QFont::DemiBold, .color = ink.run()}},
                     {std::min(band.right - 8, band.x(*now)), hoursY});
    }
}

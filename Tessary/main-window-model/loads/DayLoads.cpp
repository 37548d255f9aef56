#include "Tessary/main-window-model/loads/DayLoads.h"

#include "core/analysis/figure/FigureLoader.h"
#include "core/records/store/Store.h"

namespace {

constexpr int noon = 12;
constexpr Seconds screensWorthShowing = 2 * secondsPerHour;
constexpr int historyLength = 28;
constexpr int maxListedDays = 400;

} // namespace

Seconds Loads::landing(const Store& store, const Calendar& calendar, Seconds now) {
    const Seconds today = calendar.startOfDay(now);
    const bool hasEarlierDays = store.coverageStart().value_or(today) < today;
    if (!hasEarlierDays)
        return today;

    const bool littleToSee =
        calendar.hour(now) < noon ||
        Ledger::load(store, today, calendar.addDays(today, 1), now, calendar).screens < screensWorthShowing;
    return littleToSee ? calendar.addDays(today, -1) : today;
}

Loads::Day Loads::day(const Store& store, Seconds start, const std::vector<DayRow::LaneKind>& laneKinds,
                      const Calendar& calendar, Seconds now) {
    const auto window = FigureLoader::Window::readInParallel(store, start, historyLength, calendar, now);
    return {.figure = window.figure(0, historyLength), .row = DayRow::load(store, start, laneKinds, calendar, now)};
}

int Loads::listedDayCount(Seconds coverage, Seconds today, const Calendar& calendar) {
    return std::clamp(calendar.daysBetween(coverage, today) + 1, 1, maxListedDays);
}

std::vector<DayCurve> Loads::curves(const Store& store, Seconds today, int count, const Calendar& calendar,
                                    Seconds now) {
    std::vector<DayCurve> curves = FigureLoader::days(store, today, count, calendar, now);
    std::ranges::reverse(curves);
    for (DayCurve& curve : curves)
        curve.layers = {};
    return curves;
}

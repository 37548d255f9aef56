#include "core/analysis/figure/FigureSet.h"

namespace {

constexpr int sampleDays = 14;
constexpr HourRange sampleNight{.lower = 0.2, .upper = 7.4};
constexpr Seconds sampleSleep = 25920;

// Five stretches at screens. The remainders vary their lengths and the breaks between them from day to day.
Intervals stretchesOf(int day) {
    constexpr Seconds bedtime = 84240;
    Intervals stretches;
    double hour = 8.4 + 0.3 * (7 * day % 5);
    for (int stretch = 0; stretch < 5; ++stretch) {
        const double length = 1 + 0.28 * ((3 * day + 5 * stretch) % 7);
        const Interval interval{hour * secondsPerHour, std::min((hour + length) * secondsPerHour, bedtime)};
        if (interval.length() > 0)
            stretches.push_back(interval);
        hour += length + 0.4 + 0.5 * ((day + 2 * stretch) % 3);
    }
    return stretches;
}

// The layers take turns in a cycle of ten hours.
std::vector<Levels> layersOf(const Levels& levels) {
    std::vector<Levels> layers(DayCurve::layerCount, Levels(DayCurve::n));
    for (int bin = 0; bin < DayCurve::n; ++bin) {
        const int turn = bin % 60;
        layers[turn < 18 ? 0 : turn < 40 ? 1 : 2][bin] = levels[bin];
    }
    return layers;
}

DayCurve sampleDay(int day) {
    const Intervals stretches = stretchesOf(day);
    const Levels levels = DayCurve::fill(stretches);
    return {day * secondsPerDay, 24, levels, layersOf(levels), {sampleNight}, totalLength(stretches), sampleSleep};
}

} // namespace

FigureSet FigureSet::sample() {
    FigureSet set{.usualDays = sampleDays, .usualSleep = sampleSleep};
    for (int day = 1; day <= sampleDays; ++day) {
        set.day = set.history.emplace_back(sampleDay(day));
        set.usualScreens += set.day.screens / sampleDays;
        for (int bin = 0; bin < DayCurve::n; ++bin)
            set.usual[bin] += set.day.levels[bin] / sampleDays;
    }
    return set;
}

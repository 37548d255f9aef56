#include "core/analysis/figure/DayCurve.h"

#include "core/analysis/day/Ledger.h"

DayCurve::DayCurve(Seconds start, double until, Levels levels, std::vector<Levels> layers, std::vector<HourRange> sleep,
                   Seconds screens, Seconds asleep)
    : start(start), until(until), levels(levels.size() == n ? std::move(levels) : Levels(n)), layers(std::move(layers)),
      sleep(std::move(sleep)), screens(screens), asleep(asleep) {}

bool DayCurve::sleeping(double hour) const {
    return std::ranges::any_of(sleep,
                               [=](const HourRange& range) { return range.lower <= hour && hour <= range.upper; });
}

void DayCurve::cover(Levels& levels, const Interval& interval) {
    if (!(interval.start < interval.end))
        return;
    for (int bin = std::max(truncated(interval.start / binLength), 0); bin < n && bin * binLength < interval.end; ++bin)
        levels[bin] += std::max(0.0, interval.clipped({bin * binLength, (bin + 1) * binLength}).length()) / binLength;
}

Levels DayCurve::fill(const Intervals& intervals) {
    Levels levels(n);
    for (const Interval& interval : intervals)
        cover(levels, interval);
    for (double& level : levels)
        level = std::min(level, 1.0);
    return levels;
}

std::vector<double> DayCurve::smooth(const std::vector<double>& values, double sigma) {
    const int count = static_cast<int>(values.size());
    if (!(sigma > 0) || count < 2)
        return values;

    const int radius = std::min(ceiled(3 * sigma), count - 1);
    std::vector<double> weights(radius + 1);
    for (int distance = 0; distance <= radius; ++distance)
        weights[distance] = std::exp(-(distance / sigma) * (distance / sigma) / 2);

    std::vector<double> smoothed(count);
    for (int index = 0; index < count; ++index) {
        double sum = 0;
        double weightSum = 0;
        for (int other = std::max(index - radius, 0); other <= std::min(index + radius, count - 1); ++other) {
            const double weight = weights[std::abs(other - index)];
            sum += weight * values[other];
            weightSum += weight;
        }
        smoothed[index] = sum / weightSum;
    }
    return smoothed;
}

std::vector<HourRange> DayCurve::sleepRanges(Intervals stages) {
    constexpr Seconds longestBreak = 600;
    for (Interval& stage : stages)
        stage.start -= longestBreak;

    std::vector<HourRange> ranges;
    for (const Interval& period : Ledger::unionOf(std::move(stages))) {
        const HourRange range{std::max((period.start + longestBreak) / secondsPerHour, 0.0),
                              std::min(period.end / secondsPerHour, 24.0)};
        if (range.upper > range.lower)
            ranges.push_back(range);
    }
    return ranges;
}

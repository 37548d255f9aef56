#pragma once

#include "core/analysis/Interval.h"

#include <optional>
#include <vector>

struct BodyDay;
struct DayRow;
struct DaySummary;
struct FigureLane;

// One value for each bin of a day.
using Levels = std::vector<double>;

// Hours of the day, both ends included.
struct HourRange {
    double lower = 0;
    double upper = 0;

    bool operator==(const HourRange&) const = default;
};

// A calendar day as 144 ten-minute levels of screen use: what the looks draw.
struct DayCurve {
    static constexpr int n = 144;
    static constexpr Seconds binLength = 600;
    static constexpr int binsPerHour = 6;
    static constexpr int layerCount = 3;

    DayCurve() = default;
    // Anything but `n` levels is replaced by zeros.
    DayCurve(Seconds start, double until, Levels levels, std::vector<Levels> layers, std::vector<HourRange> sleep,
             Seconds screens, Seconds asleep);
    // The curve of a summarised day and the night that ended on it.
    DayCurve(const std::optional<DaySummary>& summary, const std::optional<BodyDay>& night, Seconds start);
    // The curve of a row as it is at `now`, without layers.
    DayCurve(const DayRow& row, Seconds now);

    Seconds start = 0;
    // The hours that have passed; 24 for a finished day.
    double until = 24;
    // The share of each bin spent at any screen. Always `n` values.
    Levels levels = Levels(n);
    // Empty, or the levels split in three: leisure and talk; work and reading; AI, own sites and learning.
    std::vector<Levels> layers;
    std::vector<HourRange> sleep;
    Seconds screens = 0;
    // In the night that ended on this day.
    Seconds asleep = 0;

    Seconds id() const { return start; }
    // With an hour at screens the day is worth comparing.
    bool known() const { return screens >= secondsPerHour; }
    bool live() const { return until < 24; }
    bool sleeping(double hour) const;

    bool operator==(const DayCurve&) const = default;

    // The levels of intervals given in seconds from the day's start. Overlaps add up, to a full bin at most.
    static Levels fill(const Intervals& intervals);
    // Adds one such interval to `n` levels, which may go beyond a full bin.
    static void cover(Levels& levels, const Interval& interval);
    // Gaussian smoothing of any number of values; `sigma` is in bins.
    static std::vector<double> smooth(const std::vector<double>& values, double sigma);
    // For each bin, which of the first twelve lanes leads once their levels are smoothed.
    static std::vector<std::optional<int>> smoothTops(const std::vector<FigureLane>& lanes);
    // Stages in seconds from the day's start as hours; a break of up to ten minutes does not split a range.
    static std::vector<HourRange> sleepRanges(Intervals stages);
};

#pragma once

#include "core/records/base/Numbers.h"

#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

// The little arithmetic that the analyses, the findings and the reports share.
namespace Statistics {

inline double sum(std::span<const double> values) { return std::accumulate(values.begin(), values.end(), 0.0); }

inline std::optional<double> mean(std::span<const double> values) {
    if (values.empty())
        return std::nullopt;
    return sum(values) / static_cast<double>(values.size());
}

// The median, but of an even number of values the upper of the middle two.
inline std::optional<double> upperMiddle(std::vector<double> values) {
    if (values.empty())
        return std::nullopt;
    std::ranges::sort(values, numberLess);
    return values[values.size() / 2];
}

// What `value` gives for each item, leaving out the items for which it gives nothing.
template <class Items, class Value>
std::vector<double> valuesOf(const Items& items, Value value) {
    std::vector<double> values;
    for (const auto& item : items) {
        if (const std::optional<double> found = std::invoke(value, item))
            values.push_back(*found);
    }
    return values;
}

struct HourWindow {
    int from = 0;
    Seconds seconds = 0;
};

// The `length` hours in a row that hold the most time. They may run over midnight; of equals the earliest wins.
inline HourWindow busiestHours(const std::array<Seconds, 24>& byHour, int length) {
    HourWindow best;
    for (int from = 0; from < 24; ++from) {
        Seconds seconds = 0;
        for (int hour = from; hour < from + length; ++hour)
            seconds += byHour[hour % 24];
        if (seconds > best.seconds)
            best = {from, seconds};
    }
    return best;
}

} // namespace Statistics

#pragma once

#include "core/analysis/Interval.h"
#include "core/records/Span.h"
#include "core/records/classification/Category.h"

#include <map>
#include <optional>
#include <span>

struct Classifier;

// How a list of spans was worked.
struct DayMetrics {
    Seconds activeSeconds = 0;
    // Only the categories that were seen.
    std::map<Category, Seconds> byCategory;
    Intervals deepBlocks;
    // The focused time inside `deepBlocks`, without the pauses that they bridge.
    Seconds deepSeconds = 0;
    int switches = 0;
    std::optional<Seconds> firstActive;
    std::optional<Seconds> firstDeepStart;

    // Zero with less than ten active minutes, which are too few for a rate.
    double switchesPerActiveHour() const;

    bool operator==(const DayMetrics&) const = default;
};

namespace Metrics {

// The least focused time that makes a deep block.
constexpr Seconds minBlock = 1500;
// A glance at chat does not end focused work; more than two minutes away does.
constexpr Seconds maxGap = 120;

// The spans may come in any order, and may be idle.
DayMetrics compute(std::span<const Span> spans, const Classifier& classifier);

} // namespace Metrics

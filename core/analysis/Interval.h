#pragma once

#include "core/records/base/Numbers.h"

#include <vector>

struct Interval {
    Seconds start = 0;
    Seconds end = 0;

    Seconds length() const { return end - start; }

    Interval since(Seconds origin) const { return {start - origin, end - origin}; }

    // Ends before it starts when nothing of it lies inside.
    Interval clipped(const Interval& window) const {
        return {std::max(start, window.start), std::min(end, window.end)};
    }

    bool operator==(const Interval&) const = default;
};

using Intervals = std::vector<Interval>;

// The lengths added up. Only for a union is that the time covered.
Seconds totalLength(const Intervals& intervals);

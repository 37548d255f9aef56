#include "core/analysis/Interval.h"

Seconds totalLength(const Intervals& intervals) {
    Seconds total = 0;
    for (const Interval& interval : intervals)
        total += interval.length();
    return total;
}

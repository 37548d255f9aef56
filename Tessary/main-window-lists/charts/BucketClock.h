#pragma once

#include "core/records/base/Calendar.h"

#include <QColor>
#include <QString>

#include <span>
#include <vector>

// Neighbouring buckets, both ends included.
struct BucketRange {
    int lower = 0;
    int upper = 0;

    bool contains(int bucket) const { return lower <= bucket && bucket <= upper; }

    bool operator==(const BucketRange&) const = default;
};

struct BarPart {
    QColor color;
    Seconds seconds = 0;

    bool operator==(const BarPart&) const = default;
};

// For each bucket the parts of its bar, bottom first.
using BarStacks = std::vector<std::vector<BarPart>>;

// Bars of one part each.
BarStacks plainStacks(std::span<const Seconds> buckets, const QColor& color);

struct AxisLabel {
    int bucket = 0;
    QString text;

    bool operator==(const AxisLabel&) const = default;
};

// Which hours or days the buckets of a period stand for.
struct BucketClock {
    Seconds start = 0;
    Seconds size = secondsPerHour;
    int count = 24;
    Calendar calendar;

    bool hourly() const { return size < secondsPerDay; }
    // Few enough days to name each.
    bool isWeek() const { return !hourly() && count <= 8; }
    // How many buckets lie between two labels, and between two grid lines.
    int grid() const { return hourly() ? 3 : isWeek() ? 1 : 7; }

    // The seconds that fill a chart's height. It has a floor, so that a little use does not look like a lot.
    Seconds cap(const BarStacks& stacks) const;
    // "09:00–12:00" or "Jun 2 – Jun 8".
    QString span(BucketRange range) const;
    std::vector<AxisLabel> ticks() const;
    // The bucket at `x` on a chart of that width, or the nearest one.
    int bucketAt(double x, double width) const;

    // "00", "03" and so on.
    static std::vector<AxisLabel> hourTicks(int count, int every);
};

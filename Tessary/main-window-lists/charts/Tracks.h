#pragma once

#include "Tessary/main-window-lists/charts/BucketClock.h"
#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"

// One stacked bar for each bucket, across the offered width.
struct TrackBars : View {
    struct Options {
        // The seconds that fill the height.
        Seconds cap = 1;
        double height = 20;
        // Marked, and the bars outside it faded.
        std::optional<BucketRange> range;
        bool baseline = true;
        // A line before every so many buckets; 0 for none.
        int grid = 0;
    };

    TrackBars(BarStacks stacks, const Ink& ink, const Options& options);
};

// The labels under `count` such bars. A label starts with its bar unless it is `centered` under it.
struct TrackAxis : View {
    TrackAxis(const std::vector<AxisLabel>& labels, int count, const Ink& ink, bool centered = false);
};

// A rail, of which `share` is filled from the left.
struct Gauge : View {
    struct Options {
        double height = 3;
        double leastWidth = 0;
    };

    Gauge(double share, const QColor& color, const Ink& ink, const Options& options);
};

#pragma once

#include "Tessary/main-window-model/Place.h"
#include "core/analysis/detail/Detail.h"

class Store;

namespace Loads {

// A period, and the time by type of the one that it is compared with.
struct Period {
    Interval range;
    Detail detail;
    std::vector<Detail::TypeTotal> before;
    QString beforeLabel;

    bool operator==(const Period&) const = default;
};

// One stretch on this computer, as the inspector shows it.
struct Focus {
    Seconds start = 0;
    Seconds end = 0;
    Detail detail;
    // As the privacy rules show them.
    std::vector<Span> spans;
    qint64 keys = 0;
    qint64 clicks = 0;
    qint64 scrolls = 0;

    bool operator==(const Focus&) const = default;
};

// Only what has happened by `now` counts: a span stored before the clock was set back can reach past it.
Period period(const Store& store, const Place& place, const TrackingRules& rules, const Calendar& calendar,
              Seconds now);
Focus focus(const Store& store, Interval stretch, const TrackingRules& rules);

// Time by type, in no particular order. Hidden applications are left out.
std::vector<Detail::TypeTotal> appTotals(const Detail& detail);
std::vector<Detail::TypeTotal> siteTotals(const Detail& detail);

} // namespace Loads

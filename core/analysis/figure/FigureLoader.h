#pragma once

#include "core/analysis/figure/FigureSet.h"
#include "core/analysis/figure/ScreenYear.h"
#include "core/records/Span.h"
#include "core/records/base/Calendar.h"
#include "core/records/classification/SiteTags.h"

#include <QHash>
#include <QSet>

#include <memory>

class Store;
struct TrackingRules;

// Turns stored spans into what the looks draw.
namespace FigureLoader {

// The usual day is made of the two weeks before.
constexpr int comparedDays = 14;

// Consecutive days, read once; the figure of each of them then needs no store. For one thread at a time, copies
// included.
struct Window {
    // Reads the `count` days that end with the one starting at `day`, as they are at `now`.
    Window(const Store& store, Seconds day, int count, const Calendar& calendar, Seconds now);

    // The same window sooner: its days are shared out among threads. Each opens the store anew, and so may throw.
    static Window readInParallel(const Store& store, Seconds day, int count, const Calendar& calendar, Seconds now);

    // The day `back` days before the last one, with up to `keep` curves of history. Empty for a day outside the window.
    FigureSet figure(int back, int keep) const;

    Calendar cal;
    int count = 0;
    // The start of each day, then the end of the last.
    std::vector<Seconds> edges;
    // The spans that count, cut to their day: this computer's, then the other devices'. Addresses are not read.
    std::vector<std::vector<Span>> perDay;
    // Oldest first.
    std::vector<DayCurve> curves;
    QHash<QString, BodyDay> bodies;
    std::shared_ptr<SiteTags::Memo> tags;
    // The first recorded moment; the last day's start when nothing is recorded.
    Seconds cover = 0;
};

// System agents, which take time but never make a lane.
const QSet<QString>& noise();

// Whether a span of another device is screen time.
bool counts(const Span& span, const TrackingRules& rules);

// The curve of the day from `start` to `end`, given its spans.
DayCurve curve(const std::vector<Span>& spans, Seconds start, Seconds end, std::vector<HourRange> sleep, Seconds asleep,
               SiteTags::Memo& tags, Seconds now);

// The curves of the `count` days that end with the one starting at `last`. Unlike a window this keeps no spans, so
// it is the way to read many days.
std::vector<DayCurve> days(const Store& store, Seconds last, int count, const Calendar& calendar, Seconds now);

// The figure of one day, compared with the two weeks before it.
FigureSet load(const Store& store, Seconds day, int keep, const Calendar& calendar, Seconds now);

ScreenYear year(const Store& store, Seconds containing, const Calendar& calendar, Seconds now);

// The stretches of fifty minutes or more that one of the figure's lanes leads.
std::vector<FigureSet::Mark> marks(const FigureSet& figure);

} // namespace FigureLoader

#include "core/analysis/figure/FigureLoader.h"

#include "core/analysis/Spans.h"
#include "core/analysis/day/Ledger.h"
#include "core/analysis/detail/PrivacyFilter.h"
#include "core/records/classification/AppCatalog.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/store/Store.h"

namespace FigureLoader {
namespace {

int layerOf(SiteTag tag) {
    using enum SiteTag;
    switch (tag) {
    case chat:
    case social:
    case video:
    case shop:
    case life:
    case play: return 0;
    case work:
    case read:
    case search:
    case money:
    case browser:
    case other: return 1;
    case ai:
    case mine:
    case learn: return 2;
    }
    Q_UNREACHABLE();
}

// Two screens at once put more into the layers than the level holds; each layer keeps its share.
void scaleToLevels(std::vector<Levels>& layers, const Levels& levels) {
    for (int bin = 0; bin < DayCurve::n; ++bin) {
        double sum = 0;
        for (const Levels& layer : layers)
            sum += layer[bin];
        if (!(sum > 0))
            continue;
        for (Levels& layer : layers)
            layer[bin] *= levels[bin] / sum;
    }
}

// The starts of `count` days and the end of the last, where day number `index` begins at `start`.
std::vector<Seconds> dayEdges(Seconds start, int index, int count, const Calendar& calendar) {
    std::vector<Seconds> edges;
    for (int day = 0; day <= count; ++day)
        edges.push_back(calendar.addDays(start, day - index));
    return edges;
}

// Hands each day the piece of the interval that lies in it.
template <class Take>
void splitIntoDays(const Interval& interval, const std::vector<Seconds>& edges, Take take) {
    const auto after = std::ranges::upper_bound(edges, interval.start);
    for (std::size_t day = std::max<qsizetype>(after - edges.begin() - 1, 0);
         day + 1 < edges.size() && interval.end > edges[day]; ++day) {
        if (const Interval piece = interval.clipped({edges[day], edges[day + 1]}); piece.length() > 0)
            take(day, piece);
    }
}

// This computer's active spans, then those of the other devices that count. What a failed read gave still counts.
void forEachScreenSpan(const Store& store, const Interval& window, SpanColumns columns, const TrackingRules& rules,
                       const std::function<void(const Span&)>& take) {
    if (!(window.length() > 0))
        return;
    std::ignore = store.forEachSpan(window.start, window.end, columns, [&](const Span& span) {
        if (isActive(span))
            take(span);
        return true;
    });
    std::ignore = store.forEachDeviceSpan(window.start, window.end, columns, [&](const Span& span) {
        if (counts(span, rules))
            take(span);
        return true;
    });
}

std::vector<std::vector<Span>> readDays(const Store& store, const std::vector<Seconds>& edges, Seconds now) {
    const TrackingRules rules = TrackingRules::load(store);
    PrivacyFilter privacy(rules);
    std::vector<std::vector<Span>> days(edges.size() - 1);

    // Titles are read because they can make a site private, which changes its layer.
    const Interval window{edges.front(), std::min(now, edges.back())};
    forEachScreenSpan(store, window, {.url = false}, rules, [&](const Span& span) {
        splitIntoDays(interval(span), edges, [&](std::size_t day, const Interval& piece) {
            Span& kept = days[day].emplace_back(span);
            kept.start = piece.start;
            kept.end = piece.end;
            if (!kept.device)
                privacy.apply(kept);
        });
    });
    return days;
}

// `keys` are those of the day and of its two neighbours, whose nights may reach into it.
std::vector<HourRange> sleepOf(const Interval& day, const QStringList& keys, const QHash<QString, BodyDay>& bodies) {
    Intervals stages;
    for (const QString& key : keys) {
        const auto body = bodies.constFind(key);
        if (body == bodies.constEnd())
            continue;
        for (const BodyDay::Stage& stage : body->stages) {
            if (stage.kind != u"awake" && stage.end > day.start && stage.start < day.end)
                stages.push_back(Interval{stage.start, stage.end}.clipped(day).since(day.start));
        }
    }
    return DayCurve::sleepRanges(std::move(stages));
}

} // namespace

Window::Window(const Store& store, Seconds day, int count, const Calendar& calendar, Seconds now)
    : cal(calendar), count(std::max(count, 0)), edges(dayEdges(day, this->count - 1, this->count, calendar)),
      perDay(readDays(store, edges, now)), tags(std::make_shared<SiteTags::Memo>(SiteTags::current.get())),
      cover(store.coverageStart().value_or(day)) {
    // One more day at each end.
    QStringList keys{BodyDay::key(calendar.addDays(edges.front(), -1), calendar)};
    for (const Seconds edge : edges)
        keys.append(BodyDay::key(edge, calendar));
    bodies = store.bodyDays(keys);

    for (int index = 0; index < count; ++index) {
        const Interval bounds{edges[index], edges[index + 1]};
        curves.push_back(curve(perDay[index], bounds.start, bounds.end, sleepOf(bounds, keys.mid(index, 3), bodies),
                               bodies.value(keys[index + 1]).asleep, *tags, now));
    }
    bodies.remove(keys.front());
    bodies.remove(keys.back());
}

bool counts(const Span& span, const TrackingRules& rules) {
    return isActive(span) &&
           !(span.bundleID && (AppCatalog::services().contains(*span.bundleID) || rules.hidesApp(span.bundleID)));
}

DayCurve curve(const std::vector<Span>& spans, Seconds start, Seconds end, std::vector<HourRange> sleep, Seconds asleep,
               SiteTags::Memo& tags, Seconds now) {
    Intervals used;
    used.reserve(spans.size());
    std::vector<Levels> layers(DayCurve::layerCount, Levels(DayCurve::n));
    for (const Span& span : spans) {
        used.push_back(interval(span).since(start));
        DayCurve::cover(layers[layerOf(tags.type(span))], used.back());
    }
    used = Ledger::unionOf(std::move(used));

    Levels levels = DayCurve::fill(used);
    scaleToLevels(layers, levels);
    const double until = end <= now ? 24 : std::max((now - start) / secondsPerHour, 0.0);
    return {start, until, std::move(levels), std::move(layers), std::move(sleep), totalLength(used), asleep};
}

std::vector<DayCurve> days(const Store& store, Seconds last, int count, const Calendar& calendar, Seconds now) {
    return Window(store, last, count, calendar, now).curves;
}

FigureSet load(const Store& store, Seconds day, int keep, const Calendar& calendar, Seconds now) {
    return Window(store, day, std::max(keep, comparedDays + 1), calendar, now).figure(0, keep);
}

ScreenYear year(const Store& store, Seconds containing, const Calendar& calendar, Seconds now) {
    constexpr int monthsPerYear = 12;
    ScreenYear year{.start = calendar.startOfYear(containing)};
    year.count = calendar.date(year.start).daysInYear();
    for (int month = 0; month < monthsPerYear; ++month)
        year.months.push_back(calendar.daysBetween(year.start, calendar.addMonths(year.start, month)));

    // The privacy rules change what this computer's time is called, never how much there is: no text is needed.
    const std::vector<Seconds> edges = dayEdges(year.start, 0, year.count, calendar);
    Intervals used;
    forEachScreenSpan(store, {year.start, std::min(now, edges.back())}, {.app = false, .title = false, .url = false},
                      TrackingRules::load(store), [&](const Span& span) { used.push_back(interval(span)); });

    year.screens.resize(year.count);
    for (const Interval& use : Ledger::unionOf(std::move(used)))
        splitIntoDays(use, edges, [&](std::size_t day, const Interval& piece) { year.screens[day] += piece.length(); });
    return year;
}

} // namespace FigureLoader

#include "core/analysis/figure/FigureLoader.h"

#include "core/analysis/Spans.h"
#include "core/analysis/day/Ledger.h"
#include "core/analysis/detail/PrivacyFilter.h"
#include "core/analysis/figure/DayLayer.h"
#include "core/records/classification/AppCatalog.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/store/InParallel.h"

#include <numeric>
#include <span>

namespace FigureLoader {
namespace {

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

// The starts of the `count` days that end with the one starting at `last`, then the end of that one.
std::vector<Seconds> edgesEndingWith(Seconds last, int count, const Calendar& calendar) {
    std::vector<Seconds> edges;
    for (int offset = 1 - std::max(count, 0); offset <= 1; ++offset)
        edges.push_back(calendar.addDays(last, offset));
    return edges;
}

// This computer's active spans, then those of the other devices that count. What a failed read gave still counts.
void forEachScreenSpan(const Store& store, const Interval& window, SpanColumns columns, const TrackingRules& rules,
                       const std::function<void(const Span&)>& take) {
    if (!(window.length() > 0))
        return;
    std::ignore = store.forEachSpan(window.start, window.end, columns, [&](const Span& span) {
        if (isActive(span) && hasLength(span))
            take(span);
        return true;
    });
    std::ignore = store.forEachDeviceSpan(window.start, window.end, columns, [&](const Span& span) {
        if (counts(span, rules) && hasLength(span))
            take(span);
        return true;
    });
}

// Reads consecutive days one at a time, so that only what the caller keeps takes memory.
class DayReader {
public:
    DayReader(const Store& store, const std::vector<Seconds>& edges, const Calendar& calendar, Seconds now)
        : m_store(store), m_edges(edges), m_now(now), m_rules(TrackingRules::load(store)), m_privacy(m_rules) {
        m_keys.append(BodyDay::key(calendar.addDays(edges.front(), -1), calendar));
        for (const Seconds edge : edges)
            m_keys.append(BodyDay::key(edge, calendar));
        m_bodies = store.bodyDays(m_keys);
    }

    // Leaves the day's spans in `spans`.
    DayCurve read(int index, SiteTags::Memo& tags, std::vector<Span>& spans) {
        const Interval day{m_edges[index], m_edges[index + 1]};
        spans.clear();
        // Titles are read because they can make a site private, which changes its layer.
        forEachScreenSpan(m_store, {day.start, std::min(m_now, day.end)}, {.url = false}, m_rules,
                          [&](const Span& span) {
                              Span& kept = spans.emplace_back(span);
                              if (!kept.device)
                                  m_privacy.apply(kept);
                          });
        return curve(spans, day.start, day.end, sleep(index, day), m_bodies.value(m_keys[index + 1]).asleep, tags,
                     m_now);
    }

    QHash<QString, BodyDay> bodies() && {
        m_bodies.remove(m_keys.front());
        m_bodies.remove(m_keys.back());
        return std::move(m_bodies);
    }

private:
    std::vector<HourRange> sleep(int index, const Interval& day) const {
        Intervals stages;
        for (const QString& key : m_keys.mid(index, 3)) {
            const BodyDay body = m_bodies.value(key);
            for (const BodyDay::Stage& stage : body.stages) {
                if (!stage.isAwake() && stage.end > day.start && stage.start < day.end)
                    stages.push_back(Interval{stage.start, stage.end}.clipped(day).since(day.start));
            }
        }
        return DayCurve::sleepRanges(std::move(stages));
    }

    const Store& m_store;
    const std::vector<Seconds>& m_edges;
    const Seconds m_now;
    const TrackingRules m_rules;
    PrivacyFilter m_privacy;
    // With one more day at each end, because a night reaches into the day beside it.
    QStringList m_keys;
    QHash<QString, BodyDay> m_bodies;
};

// `later` begins where the window ends.
void append(Window& window, Window&& later) {
    window.count += later.count;
    window.edges.insert(window.edges.end(), later.edges.begin() + 1, later.edges.end());
    std::ranges::move(later.perDay, std::back_inserter(window.perDay));
    std::ranges::move(later.curves, std::back_inserter(window.curves));
    window.bodies.insert(later.bodies);
    window.cover = later.cover;
}

} // namespace

Window::Window(const Store& store, Seconds day, int count, const Calendar& calendar, Seconds now)
    : cal(calendar), count(std::max(count, 0)), edges(edgesEndingWith(day, count, calendar)),
      tags(std::make_shared<SiteTags::Memo>(SiteTags::current.get())), cover(store.coverageStart().value_or(day)) {
    DayReader reader(store, edges, calendar, now);
    std::vector<Span> spans;
    for (int index = 0; index < count; ++index) {
        curves.push_back(reader.read(index, *tags, spans));
        perDay.emplace_back(std::move_iterator(spans.begin()), std::move_iterator(spans.end()));
    }
    bodies = std::move(reader).bodies();
}

Window Window::readInParallel(const Store& store, Seconds day, int count, const Calendar& calendar, Seconds now) {
    std::vector<int> parts(parallelReaders);
    std::iota(parts.begin(), parts.end(), 0);
    std::vector<Window> windows = inParallel(store, parts, [&](const Store& connection, int part) {
        const int from = count * part / parallelReaders;
        const int to = count * (part + 1) / parallelReaders;
        return Window(connection, calendar.addDays(day, to - count), to - from, calendar, now);
    });

    Window whole = std::move(windows.front());
    for (Window& later : std::span(windows).subspan(1))
        append(whole, std::move(later));
    return whole;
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
    const std::vector<Seconds> edges = edgesEndingWith(last, count, calendar);
    DayReader reader(store, edges, calendar, now);
    SiteTags::Memo tags(SiteTags::current.get());
    std::vector<Span> spans;
    std::vector<DayCurve> curves;
    curves.reserve(std::max(count, 0));
    for (int index = 0; index < count; ++index)
        curves.push_back(reader.read(index, tags, spans));
    return curves;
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

    // The privacy rules change what this computer's time is called, never how much there is, so no title is needed.
    constexpr SpanColumns columns{.app = false, .title = false, .url = false};
    const TrackingRules rules = TrackingRules::load(store);
    for (int day = 0; day < year.count; ++day) {
        const Interval window{calendar.addDays(year.start, day), std::min(now, calendar.addDays(year.start, day + 1))};
        Intervals used;
        forEachScreenSpan(store, window, columns, rules, [&](const Span& span) { used.push_back(interval(span)); });
        year.screens.push_back(totalLength(Ledger::unionOf(std::move(used))));
    }
    return year;
}

} // namespace FigureLoader

#include "core/analysis/Spans.h"
#include "core/analysis/Tally.h"
#include "core/analysis/day/Ledger.h"
#include "core/analysis/figure/FigureLoader.h"
#include "core/records/classification/AppCatalog.h"
#include "core/records/privacy/TrackingRules.h"

namespace FigureLoader {
namespace {

constexpr Seconds shortestLane = 30;

// Names the lane of a span, asking the catalogue once for each application of another device.
class LaneNames {
public:
    // Valid until the next call.
    const OptionalText& of(const Span& span) {
        if (!span.device || !span.bundleID)
            return span.app;
        auto name = m_catalogued.constFind(*span.bundleID);
        if (name == m_catalogued.constEnd())
            name = m_catalogued.insert(*span.bundleID, AppCatalog::name(span.bundleID));
        return *name ? *name : span.app;
    }

private:
    QHash<QString, OptionalText> m_catalogued;
};

std::vector<DayCurve> historyUpTo(const Window& window, int index, int keep) {
    int first = index;
    while (first > 0 && index - first + 1 < keep && window.edges[first - 1] + secondsPerDay > window.cover)
        --first;
    return {window.curves.begin() + first, window.curves.begin() + index + 1};
}

// `hours` of the day have passed, and an unfinished day is compared with as much of the others.
void addUsualDay(FigureSet& figure, const Window& window, const std::vector<int>& days, double hours) {
    figure.usualDays = static_cast<int>(days.size());
    if (days.empty())
        return;
    for (int bin = 0; bin < DayCurve::n; ++bin) {
        for (const int day : days)
            figure.usual[bin] += window.curves[day].levels[bin];
        figure.usual[bin] /= figure.usualDays;
        const double passed = clamped(hours * DayCurve::binsPerHour - bin, 0, 1);
        figure.usualScreens += figure.usual[bin] * DayCurve::binLength * passed;
    }
}

void addUsualTimes(std::vector<FigureLane>& lanes, const Window& window, const std::vector<int>& days, double hours,
                   LaneNames& names) {
    if (days.empty())
        return;
    QHash<QString, Seconds> totals;
    for (const int day : days) {
        const Seconds cut = window.edges[day] + hours * secondsPerHour;
        for (const Span& span : window.perDay[day]) {
            const Seconds seconds = std::min(span.end, cut) - span.start;
            if (const OptionalText& name = names.of(span); name && seconds > 0)
                totals[*name] += seconds;
        }
    }
    for (FigureLane& lane : lanes)
        lane.usual = totals.value(lane.name) / static_cast<double>(days.size());
}

FigureLane laneOf(const QString& name, const std::vector<const Span*>& spans, Seconds dayStart, SiteTags::Memo& tags) {
    Tally<SiteTag> types;
    Intervals used;
    for (const Span* span : spans) {
        types.add(tags.type(*span), span->duration());
        used.push_back(interval(*span).since(dayStart));
    }
    const auto local = std::ranges::find_if(spans, [](const Span* span) { return !span->device; });
    const bool onPhone = local == spans.end();
    return {.name = name,
            .app = orEmpty((onPhone ? spans.front() : *local)->bundleID),
            .onPhone = onPhone,
            .tag = types.leader(),
            .seconds = totalLength(Ledger::unionOf(used)),
            .levels = DayCurve::fill(used)};
}

std::vector<FigureLane> lanesOf(const Window& window, int index, LaneNames& names) {
    // Ordered, so that lanes with equal time come out the same way every time.
    std::map<QString, std::vector<const Span*>> groups;
    for (const Span& span : window.perDay[index]) {
        const OptionalText& name = names.of(span);
        if (name && name != TrackingRules::hiddenName && !noise().contains(orEmpty(span.bundleID)))
            groups[*name].push_back(&span);
    }

    std::vector<FigureLane> lanes;
    for (const auto& [name, spans] : groups) {
        FigureLane lane = laneOf(name, spans, window.edges[index], *window.tags);
        if (lane.seconds >= shortestLane)
            lanes.push_back(std::move(lane));
    }
    sortBySeconds(lanes);
    return lanes;
}

void addTops(FigureSet& figure) {
    constexpr double leastToLead = 0.05;
    for (int bin = 0; bin < DayCurve::n; ++bin) {
        double highest = leastToLead;
        for (const FigureLane& lane : figure.lanes) {
            if (lane.levels[bin] > highest) {
                highest = lane.levels[bin];
                figure.tops[bin] = lane.name;
            }
        }
    }
}

} // namespace

const QSet<QString>& noise() {
    static const QSet<QString> agents{u"com.apple.loginwindow"_s, u"com.apple.UserNotificationCenter"_s,
                                      u"com.apple.SecurityAgent"_s, u"com.apple.coreservices.uiagent"_s};
    return agents;
}

FigureSet Window::figure(int back, int keep) const {
    if (back < 0 || back >= count)
        return {};
    const int index = count - 1 - back;
    FigureSet figure{.day = curves[index], .history = historyUpTo(*this, index, keep)};
    if (const auto body = bodies.constFind(BodyDay::key(edges[index], cal)); body != bodies.constEnd())
        figure.body = *body;

    const int firstEarlier = std::max(index - comparedDays, 0);
    std::vector<int> knownDays;
    for (int earlier = firstEarlier; earlier < index; ++earlier) {
        if (curves[earlier].known())
            knownDays.push_back(earlier);
    }
    const double hours = std::min(figure.day.until, 24.0);
    addUsualDay(figure, *this, knownDays, hours);
    figure.usualSleep = FigureSet::usualSleepOf({curves.begin() + firstEarlier, curves.begin() + index});

    LaneNames names;
    figure.lanes = lanesOf(*this, index, names);
    addUsualTimes(figure.lanes, *this, knownDays, hours, names);
    addTops(figure);
    figure.marks = marks(figure);
    return figure;
}

} // namespace FigureLoader

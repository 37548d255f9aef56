#include "core/analysis/day/Ledger.h"

#include "core/analysis/Tally.h"
#include "core/analysis/day/ScreenSpans.h"
#include "core/records/classification/AppCatalog.h"

namespace {

// A shorter glance at a screen neither begins nor ends the day.
constexpr Seconds shortestUse = 30;

// An active span, and the kind of device that it was on if that is another one and known.
struct Use {
    const Span& span;
    std::optional<Device::Kind> kind;
};

std::vector<Use> activeUses(const Ledger::Input& input) {
    std::vector<Use> uses;
    uses.reserve(input.mac.size() + input.devices.size());
    for (const Span& span : input.mac) {
        if (isActive(span))
            uses.push_back({span, std::nullopt});
    }
    for (const Span& span : input.devices) {
        if (!isActive(span))
            continue;
        const auto kind = span.device ? input.kinds.constFind(*span.device) : input.kinds.constEnd();
        uses.push_back({span, kind != input.kinds.constEnd() ? std::optional(*kind) : std::nullopt});
    }
    return uses;
}

template <class Periods>
Intervals unionWithin(const Periods& periods, const Interval& window) {
    Intervals intervals;
    for (const auto& period : periods)
        intervals.push_back(Interval{period.start, period.end}.clipped(window));
    return Ledger::unionOf(std::move(intervals));
}

Intervals joined(Intervals a, const Intervals& b) {
    a.insert(a.end(), b.begin(), b.end());
    return Ledger::unionOf(std::move(a));
}

Seconds lengthOutside(const Intervals& intervals, const Intervals& others) {
    return std::max(totalLength(intervals) - Ledger::overlap(intervals, others), 0.0);
}

QString nameOf(const Span& span) {
    if (span.domain)
        return *span.domain;
    return span.app ? *span.app : AppCatalog::name(span.bundleID).value_or(u"?"_s);
}

std::vector<Ledger::AppUse> mostUsed(const std::vector<Use>& uses, const Interval& window, int count) {
    std::vector<Ledger::AppUse> apps;
    std::map<Device::Kind, QHash<QString, std::size_t>> places;
    for (const auto& [span, kind] : uses) {
        const Seconds seconds = interval(span).clipped(window).length();
        if (!(seconds > 0))
            continue;
        // This computer shares its entries with the person's other computers.
        QHash<QString, std::size_t>& placeOfName = places[kind.value_or(Device::Kind::mac)];
        const QString name = nameOf(span);
        auto place = placeOfName.constFind(name);
        if (place == placeOfName.constEnd()) {
            place = placeOfName.insert(name, apps.size());
            apps.push_back({.name = name});
        }
        apps[*place].device = kind;
        apps[*place].seconds += seconds;
    }
    sortBySeconds(apps);
    apps.resize(std::clamp<qsizetype>(count, 0, std::ssize(apps)));
    return apps;
}

void findFirstAndLast(Ledger& ledger, const std::vector<Use>& uses, Seconds from, Seconds late) {
    for (const auto& [span, kind] : uses) {
        if (!(span.end > from && span.start < late && span.duration() >= shortestUse))
            continue;
        if (!ledger.lastScreen || span.end > ledger.lastScreen->t)
            ledger.lastScreen = {span.end, kind};
        if (span.start >= from && (!ledger.firstScreen || span.start < ledger.firstScreen->t))
            ledger.firstScreen = {span.start, kind};
    }
    if (ledger.lastScreen)
        ledger.lastScreen->t = std::min(ledger.lastScreen->t, late);
}

} // namespace

Seconds Ledger::offScreen() const { return std::max(span - asleep - screens - moving, 0.0); }

Ledger Ledger::load(const Store& store, Seconds from, Seconds to, Seconds now, const Calendar& calendar) {
    return load(store, from, to, now, calendar, ScreenSpans::read(store, {from, std::min(now, to + lateHours)}));
}

Ledger Ledger::load(const Store& store, Seconds from, Seconds to, Seconds now, const Calendar& calendar,
                    ScreenSpans spans) {
    const Seconds start = std::max(from, store.coverageStart().value_or(now));
    const Seconds end = std::min(now, to);
    if (!(end > start))
        return {};

    const Seconds late = std::min(now, to + lateHours);
    spans.clip({start, late});
    const QString key = BodyDay::key(start, calendar);
    const std::optional<BodyDay::Activity> activity = store.bodyDays({key}).value(key).activity;
    const std::vector<BodyDay::Stage> sleep = store.sleepStages(start, end, calendar);
    return compute({.from = start,
                    .to = end,
                    .mac = spans.mac,
                    .devices = spans.devices,
                    .kinds = kinds(store),
                    .sleep = sleep,
                    .workouts = activity ? activity->workouts : std::span<const BodyDay::Workout>(),
                    .activity = activity,
                    .lateUntil = late});
}

Ledger Ledger::compute(const Input& input) {
    const Interval window{input.from, input.to};
    const std::vector<Use> uses = activeUses(input);
    Ledger ledger{.span = std::max(window.length(), 0.0), .activity = input.activity};

    Intervals onScreens;
    for (const Span& span : input.mac) {
        if (isActive(span))
            onScreens.push_back(interval(span).clipped(window));
    }
    onScreens = unionOf(std::move(onScreens));
    ledger.mac = totalLength(onScreens);

    std::map<Device::Kind, Intervals> onDevices;
    for (const auto& [span, kind] : uses) {
        if (kind)
            onDevices[*kind].push_back(interval(span));
    }
    for (const auto& [kind, intervals] : onDevices) {
        const Intervals onKind = unionWithin(intervals, window);
        ledger.byDevice[kind] = totalLength(onKind);
        onScreens = joined(std::move(onScreens), onKind);
    }

    const Intervals asleep = unionWithin(input.sleep, window);
    ledger.asleep = totalLength(asleep);
    ledger.screens = lengthOutside(onScreens, asleep);
    ledger.moving = lengthOutside(unionWithin(input.workouts, window), joined(asleep, onScreens));
    ledger.topApps = mostUsed(uses, window, input.top);
    findFirstAndLast(ledger, uses, input.from, input.lateUntil.value_or(input.to));
    return ledger;
}

Ledger::Kinds Ledger::kinds(const Store& store) {
    Kinds kinds;
    for (const Device& device : store.devices())
        kinds.insert(device.id, device.kind);
    return kinds;
}

Intervals Ledger::unionOf(Intervals intervals) {
    // Joining neighbours first leaves little to sort: most spans begin where the one before them ended.
    const auto joinNeighbours = [&intervals] {
        std::size_t count = 0;
        for (const Interval& next : intervals) {
            if (!(next.end > next.start))
                continue;
            Interval* last = count > 0 ? &intervals[count - 1] : nullptr;
            if (last && last->start <= next.start && next.start <= last->end)
                last->end = std::max(last->end, next.end);
            else
                intervals[count++] = next;
        }
        intervals.resize(count);
    };
    joinNeighbours();
    std::ranges::sort(intervals, {}, &Interval::start);
    joinNeighbours();
    return intervals;
}

Seconds Ledger::overlap(const Intervals& a, const Intervals& b) {
    Seconds shared = 0;
    for (auto inA = a.begin(), inB = b.begin(); inA != a.end() && inB != b.end();) {
        shared += std::max(0.0, inA->clipped(*inB).length());
        ++(inA->end < inB->end ? inA : inB);
    }
    return shared;
}

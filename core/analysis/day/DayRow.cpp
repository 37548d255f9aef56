#include "core/analysis/day/DayRow.h"

#include "core/analysis/day/ScreenSpans.h"
#include "core/analysis/figure/FigureLoader.h"
#include "core/records/classification/Classifier.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

// Phones are used in shorter bursts than computers, so their ribbons have a finer grain.
constexpr Seconds macMinLength = 60;
constexpr Seconds macMergeGap = 120;
constexpr Seconds deviceMinLength = 20;
constexpr Seconds deviceMergeGap = 60;

QString labelOf(const Interval& day, Seconds todayStart, const Calendar& calendar) {
    if (day.start == todayStart)
        return L("Today");
    return day.end == todayStart ? L("Yesterday") : Fmt::date(day.start, "EEE", calendar);
}

std::vector<RibbonSegment> ribbonOf(DayRow::LaneKind kind, const ScreenSpans& spans, const Ledger::Kinds& kinds) {
    if (!kind)
        return Ribbon::segments(spans.mac, Classifier::builtin(), macMinLength, macMergeGap);

    std::vector<Span> ofKind;
    std::ranges::copy_if(spans.devices, std::back_inserter(ofKind), [&](const Span& span) {
        const auto device = kinds.constFind(orEmpty(span.device));
        return device != kinds.constEnd() && *device == kind;
    });
    return Ribbon::segments(ofKind, Classifier::builtin(), deviceMinLength, deviceMergeGap);
}

Intervals screenUse(const ScreenSpans& spans, const TrackingRules& rules, Seconds now) {
    Intervals intervals;
    for (const Span& span : spans.mac) {
        if (isActive(span))
            intervals.push_back({span.start, std::min(span.end, now)});
    }
    for (const Span& span : spans.devices) {
        if (FigureLoader::counts(span, rules))
            intervals.push_back({span.start, std::min(span.end, now)});
    }
    return Ledger::unionOf(std::move(intervals));
}

} // namespace

DayRow DayRow::load(const Store& store, Seconds start, const std::vector<LaneKind>& laneKinds, const Calendar& calendar,
                    Seconds now) {
    const Interval day{start, calendar.addDays(start, 1)};
    const Seconds todayStart = calendar.startOfDay(now);
    ScreenSpans spans = ScreenSpans::read(store, {day.start, day.end + Ledger::lateHours});
    Ledger ledger = Ledger::load(store, day.start, day.end, now, calendar, spans);
    spans.clip(day);

    DayRow row{.id = start,
               .label = labelOf(day, todayStart, calendar),
               .isToday = start == todayStart,
               .sleep = store.sleepStages(day.start, day.end, calendar),
               .screens = screenUse(spans, TrackingRules::load(store), now),
               .ledger = std::move(ledger),
               .metrics = Metrics::compute(spans.mac, Classifier::builtin())};

    const Ledger::Kinds kinds = Ledger::kinds(store);
    for (const LaneKind kind : laneKinds)
        row.lanes.push_back({kind, ribbonOf(kind, spans, kinds)});
    if (const auto bodies = store.bodyDays({BodyDay::key(start, calendar)}); !bodies.isEmpty())
        row.body = *bodies.begin();
    return row;
}

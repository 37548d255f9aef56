#include "Tessary/main-window-model/loads/DetailLoads.h"

#include "core/analysis/Tally.h"
#include "core/records/base/Calendar.h"
#include "core/records/classification/Classifier.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/store/Store.h"
#include "core/records/text/L.h"

#include <algorithm>
#include <future>

namespace {

struct Comparison {
    Interval range;
    // One day is compared with the average of several.
    double scale = 1;
    QString label;
};

Comparison comparisonFor(Place::Range shown, Seconds start, const Calendar& calendar) {
    if (shown == Place::Range::month)
        return {.range = {calendar.addMonths(start, -1), start}, .label = L("vs. the month before")};

    const Interval weekBefore{start - daysPerWeek * secondsPerDay, start};
    if (shown == Place::Range::week)
        return {.range = weekBefore, .label = L("vs. the week before")};
    return {.range = weekBefore, .scale = 1.0 / daysPerWeek, .label = L("vs. your last 7 days")};
}

Detail breakdown(std::vector<Span> mac, const std::vector<Span>& devices, Interval range, const TrackingRules& rules) {
    return Detail::compute(std::move(mac), devices, rules, Classifier::builtin(), range.start, range.end);
}

// The part of the period that has happened. The buckets still cover the whole period.
Interval passed(Interval range, Seconds now) { return {range.start, std::clamp(now, range.start, range.end)}; }

// Reads only what the tab's totals depend on. Titles are among that, because they can make a site private.
std::vector<Detail::TypeTotal> totals(const Store& store, Place::Tab tab, Interval range, const TrackingRules& rules,
                                      Seconds now) {
    const Interval read = passed(range, now);
    if (tab == Place::Tab::devices)
        return breakdown({}, store.deviceSpans(read.start, read.end), range, rules).phoneTypeTotals;

    const Detail detail = breakdown(store.spans(read.start, read.end, {.url = false}), {}, range, rules);
    switch (tab) {
    case Place::Tab::apps: return Loads::appTotals(detail);
    case Place::Tab::websites: return Loads::siteTotals(detail);
    default: return detail.typeTotals;
    }
}

} // namespace

Loads::Period Loads::period(const Store& store, const Place& place, const TrackingRules& rules,
                            const Calendar& calendar, Seconds now) {
    const Interval range = place.detailRange(calendar);
    const Comparison comparison = comparisonFor(place.shownRange(), range.start, calendar);

    // The period before is as long as this one or longer, so it is read meanwhile.
    auto compared = std::async(std::launch::async, [&] {
        return totals(Store::reading(store.directory()), place.tab, comparison.range, rules, now);
    });
    const Interval read = passed(range, now);
    Detail detail = breakdown(store.spans(read.start, read.end), store.deviceSpans(read.start, read.end), range, rules);

    std::vector<Detail::TypeTotal> before = compared.get();
    for (Detail::TypeTotal& total : before)
        total.seconds *= comparison.scale;

    return {.range = range, .detail = std::move(detail), .before = std::move(before), .beforeLabel = comparison.label};
}

Loads::Focus Loads::focus(const Store& store, Interval stretch, const TrackingRules& rules) {
    const std::vector<Span> spans = store.spans(stretch.start, stretch.end);
    const Store::InputTotals input = store.inputTotals(stretch.start, stretch.end);
    return {.start = stretch.start,
            .end = stretch.end,
            .detail = Detail::compute(spans, {}, rules, Classifier::builtin()),
            .spans = Detail::visible(spans, rules),
            .keys = input.keys,
            .clicks = input.clicks,
            .scrolls = input.scrolls};
}

std::vector<Detail::TypeTotal> Loads::appTotals(const Detail& detail) {
    Tally<SiteTag> types;
    for (const Detail::Item& app : detail.apps) {
        if (app.name != TrackingRules::hiddenName)
            types.add(app.tag, app.seconds);
    }
    return types.ranked<Detail::TypeTotal>();
}

std::vector<Detail::TypeTotal> Loads::siteTotals(const Detail& detail) { return detail.siteTags(); }

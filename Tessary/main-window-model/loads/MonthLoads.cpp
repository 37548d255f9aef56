#include "Tessary/main-window-model/loads/MonthLoads.h"

#include "core/records/base/Calendar.h"
#include "core/records/store/InParallel.h"

namespace {

// The days of the month that have begun and that end after the first record.
Intervals recordedDays(Seconds month, Seconds coverage, const Calendar& calendar, Seconds now) {
    const Seconds nextMonth = calendar.addMonths(month, 1);
    Intervals days;
    Seconds start = month;
    while (start < nextMonth && start <= now) {
        const Seconds end = calendar.addDays(start, 1);
        if (end > coverage)
            days.push_back({start, end});
        start = end;
    }
    return days;
}

Chapter::Day chapterDay(const Store& store, Interval day, const Calendar& calendar, Seconds now) {
    const QString key = BodyDay::key(day.start, calendar);
    const QHash<QString, BodyDay> bodies = store.bodyDays({key});
    return {.ledger = Ledger::load(store, day.start, day.end, now, calendar),
            .body = bodies.contains(key) ? std::optional(bodies[key]) : std::nullopt,
            .start = day.start};
}

} // namespace

Loads::Month Loads::month(const Store& store, Seconds start, Seconds coverage,
                          const std::vector<DayRow::LaneKind>& laneKinds, const Calendar& calendar, Seconds now) {
    std::vector<DayRow> rows =
        inParallel(store, recordedDays(start, coverage, calendar, now), [&](const Store& connection, Interval day) {
            return DayRow::load(connection, day.start, laneKinds, calendar, now);
        });
    std::vector<Chapter::Day> finished;
    for (const DayRow& row : rows) {
        if (!row.isToday)
            finished.push_back({.ledger = row.ledger, .body = row.body, .start = row.id});
    }

    const std::vector<Chapter::Day> previous =
        inParallel(store, recordedDays(calendar.addMonths(start, -1), coverage, calendar, now),
                   [&](const Store& connection, Interval day) { return chapterDay(connection, day, calendar, now); });

    const bool isCurrent = calendar.startOfMonth(now) == start;
    return {.rows = std::move(rows), .chapter = Chapter::make(start, finished, previous, calendar, isCurrent, now)};
}

Loads::MonthTypes Loads::monthTypes(const Store& store, Seconds start, const SiteTags& tags, const Calendar& calendar) {
    const std::vector<Span> spans = store.spans(start, calendar.addMonths(start, 1), {.title = false, .url = false});
    return TypeReport::daily(spans, tags, calendar);
}

#include "Tessary/main-window-model/loads/MonthLoads.h"

#include "core/records/base/Calendar.h"
#include "core/records/store/Store.h"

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
    std::vector<DayRow> rows;
    std::vector<Chapter::Day> finished;
    for (const Interval& day : recordedDays(start, coverage, calendar, now)) {
        const DayRow& row = rows.emplace_back(DayRow::load(store, day.start, laneKinds, calendar, now));
        if (!row.isToday)
            finished.push_back({.ledger = row.ledger, .body = row.body, .start = row.id});
    }

    std::vector<Chapter::Day> previous;
    for (const Interval& day : recordedDays(calendar.addMonths(start, -1), coverage, calendar, now))
        previous.push_back(chapterDay(store, day, calendar, now));

    const bool isCurrent = calendar.startOfMonth(now) == start;
    return {.rows = std::move(rows), .chapter = Chapter::make(start, finished, previous, calendar, isCurrent, now)};
}

Loads::MonthTypes Loads::monthTypes(const Store& store, Seconds start, const SiteTags& tags, const Calendar& calendar) {
    const std::vector<Span> spans = store.spans(start, calendar.addMonths(start, 1), {.title = false, .url = false});
    return TypeReport::daily(spans, tags, calendar);
}

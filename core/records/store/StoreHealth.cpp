#include "core/records/base/Calendar.h"
#include "core/records/store/Store.h"

bool Store::upsertBody(const BodyDay& given, Seconds updated) {
    const BodyDay day = given.bounded();
    const OptionalText activity =
        day.activity && !day.activity->isEmpty() ? OptionalText(day.activity->json()) : std::nullopt;
    return m_db.run(
        "INSERT INTO body_days(day, sleep_start, sleep_end, asleep, stages, hrv, rhr, source, updated, activity) "
        "VALUES(?,?,?,?,?,?,?,?,?,?) "
        "ON CONFLICT(day) DO UPDATE SET sleep_start=excluded.sleep_start, sleep_end=excluded.sleep_end, "
        "asleep=excluded.asleep, stages=excluded.stages, hrv=excluded.hrv, rhr=excluded.rhr, "
        "source=excluded.source, updated=excluded.updated, "
        "activity=COALESCE(excluded.activity, body_days.activity)",
        day.day, day.sleepStart, day.sleepEnd, day.asleep, day.stagesJSON(), day.hrv, day.rhr, day.source, updated,
        activity);
}

QHash<QString, BodyDay> Store::bodyDays(const QStringList& keys) const {
    if (keys.isEmpty())
        return {};
    auto row = m_db.prepare(
        "SELECT sleep_start, sleep_end, asleep, stages, hrv, rhr, source, activity FROM body_days WHERE day=?");
    QHash<QString, BodyDay> days;
    for (const QString& key : keys) {
        if (!row.bind(key).next())
            continue;
        days.insert(key, {.day = key,
                          .sleepStart = row.optionalNumber(0),
                          .sleepEnd = row.optionalNumber(1),
                          .asleep = row.number(2),
                          .stages = BodyDay::stagesFromJSON(row.optionalText(3)),
                          .hrv = row.optionalNumber(4),
                          .rhr = row.optionalNumber(5),
                          .source = row.text(6),
                          .activity = BodyDay::Activity::from(row.optionalText(7))});
    }
    return days;
}

std::vector<BodyDay::Stage> Store::sleepStages(Seconds from, Seconds to, const Calendar& calendar) const {
    QStringList keys;
    for (const int offset : {-1, 0, 1})
        keys.append(BodyDay::key(calendar.addDays((from + to) / 2, offset), calendar));

    const auto days = bodyDays(keys);
    std::vector<BodyDay::Stage> stages;
    for (const QString& key : keys) {
        for (const auto& stage : days.value(key).stages) {
            if (stage.end > from && stage.start < to)
                stages.push_back({std::max(stage.start, from), std::min(stage.end, to), stage.kind});
        }
    }
    std::ranges::stable_sort(stages, {}, &BodyDay::Stage::start);
    return stages;
}

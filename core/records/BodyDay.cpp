#include "core/records/BodyDay.h"

#include "core/records/base/Calendar.h"
#include "core/records/base/Json.h"

bool BodyDay::Stage::operator==(const Stage& other) const {
    return start == other.start && end == other.end && sameText(kind, other.kind);
}

bool BodyDay::Workout::operator==(const Workout& other) const {
    return start == other.start && end == other.end && sameText(name, other.name);
}

bool BodyDay::operator==(const BodyDay& other) const {
    return sameText(day, other.day) && sleepStart == other.sleepStart && sleepEnd == other.sleepEnd &&
           asleep == other.asleep && stages == other.stages && hrv == other.hrv && rhr == other.rhr &&
           sameText(source, other.source) && activity == other.activity;
}

QString BodyDay::Activity::json() const { return QString::fromUtf8(Json::encode(*this).value_or("")); }

std::optional<BodyDay::Activity> BodyDay::Activity::from(const OptionalText& json) {
    return json ? Json::decode<Activity>(json->toUtf8()) : std::nullopt;
}

QString BodyDay::key(Seconds moment, const Calendar& calendar) {
    const QDate date = calendar.date(moment);
    return QString::asprintf("%04d-%02d-%02d", date.year(), date.month(), date.day());
}

BodyDay BodyDay::bounded() const {
    const auto cut = [](QString& text) { text = firstCharacters(text, longestText); };
    BodyDay day = *this;
    cut(day.day);
    cut(day.source);
    for (Stage& stage : day.stages)
        cut(stage.kind);
    if (day.activity) {
        for (Workout& workout : day.activity->workouts)
            cut(workout.name);
    }
    return day;
}

QString BodyDay::stagesJSON() const { return QString::fromUtf8(Json::encode(stages).value_or("[]")); }

std::vector<BodyDay::Stage> BodyDay::stagesFromJSON(const OptionalText& json) {
    return Json::decode<std::vector<Stage>>(json.value_or(QString()).toUtf8()).value_or(std::vector<Stage>());
}

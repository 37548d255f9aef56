#include "core/analysis/Statistics.h"
#include "core/findings/patterns/Finders.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

using Findings::Condition;

namespace {

// The nights between these two are neither short nor long, which keeps the groups apart.
constexpr Seconds shortNight = 6.5 * secondsPerHour;
constexpr Seconds fullNight = 7 * secondsPerHour;
constexpr Seconds minExercise = 1200;
constexpr Seconds minUsualPhoneTime = 1800;

double toNearest(double step, double value) { return std::round(value / step) * step; }

template <class Compare>
Findings::Split splitAt(std::optional<double> (DayFacts::*measure)() const, Compare compare, double usual) {
    return [=](const DayFacts& day) {
        const auto value = (day.*measure)();
        return value ? std::optional(compare(*value, usual)) : std::nullopt;
    };
}

std::optional<bool> sleptShort(const DayFacts& day) {
    const Seconds asleep = day.body ? day.body->asleep : 0;
    if (asleep >= fullNight)
        return false;
    return asleep > 0 && asleep < shortNight ? std::optional(true) : std::nullopt;
}

std::optional<bool> workedOut(const DayFacts& day) {
    const auto& activity = day.ledger.activity;
    if (!activity)
        return std::nullopt;
    return !activity->workouts.empty() || activity->exercise.value_or(0) >= minExercise;
}

Condition afterShortNights() {
    return {.id = u"short-night"_s,
            .yes = L("After nights under 6½ hours of sleep"),
            .yesShort = L("after short nights"),
            .noShort = L("after 7 hours or more"),
            .split = sleptShort,
            .outcomes = {u"phone"_s, u"screens"_s, u"off"_s, u"bedtime"_s}};
}

Condition withWorkout() {
    return {.id = u"workout"_s,
            .yes = L("On days you work out"),
            .yesShort = L("with a workout"),
            .noShort = L("without"),
            .split = workedOut,
            .outcomes = {u"bedtime"_s, u"sleep"_s, u"screens"_s, u"phone"_s}};
}

Condition withLowHrv(double usual) {
    return {.id = u"low-hrv"_s,
            .yes = L("On mornings your HRV is below your usual %d ms", rounded(usual)),
            .yesShort = L("with lower HRV"),
            .noShort = L("at or above it"),
            .split = splitAt(&DayFacts::hrv, std::less(), usual),
            .outcomes = {u"phone"_s, u"screens"_s, u"off"_s, u"bedtime"_s}};
}

Condition withManySteps(double usual) {
    return {.id = u"steps"_s,
            .yes = L("On days you walk more than %@ steps", Fmt::integer(truncated<qint64>(toNearest(500, usual)))),
            .yesShort = L("with more steps"),
            .noShort = L("with fewer"),
            .split = splitAt(&DayFacts::steps, std::greater(), usual),
            .outcomes = {u"bedtime"_s, u"sleep"_s, u"phone"_s, u"screens"_s}};
}

Condition withMuchPhoneTime(Seconds usual) {
    return {.id = u"phone-day"_s,
            .yes = L("On days with more than %@ on your iPhone", Fmt::duration(toNearest(secondsPerHour / 2, usual))),
            .yesShort = L("with more phone time"),
            .noShort = L("with less"),
            .split = splitAt(&DayFacts::phoneTime, std::greater(), usual),
            .outcomes = {u"bedtime"_s, u"sleep"_s, u"off"_s}};
}

} // namespace

std::vector<Condition> Findings::conditions(std::span<const DayFacts> days) {
    const auto usual = [days](auto measure) { return median(Statistics::valuesOf(days, measure)); };

    std::vector<Condition> found{afterShortNights(), withWorkout()};
    if (const auto hrv = usual(&DayFacts::hrv))
        found.push_back(withLowHrv(*hrv));
    if (const auto steps = usual(&DayFacts::steps))
        found.push_back(withManySteps(*steps));
    if (const auto phone = usual(&DayFacts::phoneTime); phone && *phone >= minUsualPhoneTime)
        found.push_back(withMuchPhoneTime(*phone));
    return found;
}

std::optional<double> Findings::median(std::vector<double> values) {
    constexpr std::size_t minValues = 8;
    if (values.size() < minValues)
        return std::nullopt;
    std::ranges::sort(values, numberLess);
    const std::size_t middle = values.size() / 2;
    return (values[middle - 1] + values[middle]) / 2;
}

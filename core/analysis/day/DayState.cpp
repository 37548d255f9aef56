#include "core/analysis/day/DayState.h"

#include "core/analysis/day/Narrator.h"
#include "core/records/base/Calendar.h"
#include "core/records/store/Store.h"
#include "core/records/text/Fmt.h"

#include <QLocale>

namespace {

using Metric = DayState::Metric;

constexpr int historyDays = 30;
constexpr std::size_t fewestForUsual = 7;
constexpr int eveningHour = 18;

// What can be compared across days: for bedtime its offset, not its instant.
std::optional<double> measure(Metric metric, const BodyDay& day, const Calendar& calendar) {
    switch (metric) {
    case Metric::asleep: return day.asleep > 0 ? std::optional(day.asleep) : std::nullopt;
    case Metric::bedtime:
        return day.sleepStart ? std::optional(DayState::bedtimeOffset(*day.sleepStart, calendar)) : std::nullopt;
    case Metric::hrv: return day.hrv;
    case Metric::rhr: return day.rhr;
    case Metric::steps: return day.activity ? day.activity->steps : std::nullopt;
    case Metric::exercise: return day.activity ? day.activity->exercise : std::nullopt;
    }
    Q_UNREACHABLE();
}

std::optional<double> usualMeasure(Metric metric, const std::vector<BodyDay>& days, const Calendar& calendar) {
    std::vector<double> values;
    for (const BodyDay& day : days) {
        if (const auto value = measure(metric, day, calendar))
            values.push_back(*value);
    }
    return DayState::median(std::move(values));
}

bool isAboutUsual(Metric metric, double difference, double usual) {
    constexpr double heartbeats = 3;
    constexpr double share = 0.15;
    switch (metric) {
    case Metric::asleep: return difference < 30 * secondsPerMinute;
    case Metric::bedtime: return difference < 45 * secondsPerMinute;
    case Metric::rhr: return difference < heartbeats;
    default: return difference == 0 || (usual > 0 && difference / usual < share);
    }
}

} // namespace

DayState::Direction DayState::Reading::direction() const {
    if (!usual || isAboutUsual(metric, std::abs(value - *usual), *usual))
        return Direction::usual;
    return value > *usual ? Direction::higher : Direction::lower;
}

QString DayState::Reading::phrase() const {
    if (!usual)
        return {};
    if (direction() == Direction::usual)
        return u"about usual"_s;

    const bool higher = direction() == Direction::higher;
    if (metric == Metric::asleep)
        return u"%1 %2 than usual"_s.arg(Fmt::duration(std::abs(value - *usual)), higher ? u"more"_s : u"less"_s);
    if (metric == Metric::bedtime)
        return u"%1 %2 than usual"_s.arg(Fmt::duration(std::abs(value - *usual)), higher ? u"later"_s : u"earlier"_s);
    return u"%1 than usual (%2)"_s.arg(higher ? u"higher"_s : u"lower"_s, format(metric, *usual, Calendar::current()));
}

std::optional<DayState::Reading> DayState::operator[](Metric metric) const {
    const auto reading = std::ranges::find(readings, metric, &Reading::metric);
    return reading != readings.end() ? std::optional(*reading) : std::nullopt;
}

std::optional<DayState> DayState::load(const Store& store, const QString& day, const Calendar& calendar) {
    const QDate date = QDate::fromString(day, u"yyyy-MM-dd");
    if (!date.isValid())
        return std::nullopt;

    QStringList keys;
    for (int back = 0; back <= historyDays; ++back)
        keys.append(BodyDay::key(calendar.instant(date.addDays(-back)), calendar));
    const QHash<QString, BodyDay> days = store.bodyDays(keys);
    if (!days.contains(day))
        return std::nullopt;
    return compute(days[day], {days.begin(), days.end()}, calendar);
}

DayState DayState::compute(const BodyDay& day, std::vector<BodyDay> history, const Calendar& calendar) {
    std::erase_if(history, [&](const BodyDay& other) { return other.day >= day.day; });
    std::ranges::stable_sort(history, std::greater(), &BodyDay::day);
    history.resize(std::min<std::size_t>(history.size(), historyDays));

    DayState state;
    for (const Metric metric : allCases<Metric>()) {
        const auto value = measure(metric, day, calendar);
        if (!value)
            continue;
        Reading reading{metric, *value, usualMeasure(metric, history, calendar)};
        if (metric == Metric::bedtime) {
            reading.value = *day.sleepStart;
            if (reading.usual)
                *reading.usual += *day.sleepStart - *value;
        }
        state.readings.push_back(reading);
    }
    return state;
}

std::optional<double> DayState::median(std::vector<double> values) {
    if (values.size() < fewestForUsual)
        return std::nullopt;
    std::ranges::sort(values, numberLess);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Seconds DayState::bedtimeOffset(Seconds time, const Calendar& calendar) {
    const QDate date = calendar.date(time);
    const Seconds evening = calendar.instant(date, eveningHour);
    return time - (time < evening ? calendar.instant(date.addDays(-1), eveningHour) : evening);
}

QString DayState::name(Metric metric) {
    constexpr std::array names{"Sleep", "Bedtime", "HRV", "Resting heart rate", "Steps", "Exercise"};
    return QString::fromLatin1(names[static_cast<std::size_t>(metric)]);
}

QString DayState::format(Metric metric, double value, const Calendar& calendar) {
    switch (metric) {
    case Metric::bedtime: return Narrator::clock(value, calendar);
    case Metric::hrv: return QString::number(rounded<qint64>(value)) + u" ms"_s;
    case Metric::rhr: return QString::number(rounded<qint64>(value)) + u" bpm"_s;
    case Metric::steps: return QLocale::system().toString(rounded<qint64>(value));
    case Metric::asleep:
    case Metric::exercise: return Fmt::duration(value);
    }
    Q_UNREACHABLE();
}

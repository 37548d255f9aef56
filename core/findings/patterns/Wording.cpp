#include "core/findings/patterns/Finders.h"
#include "core/records/base/Calendar.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

// These times belong to no day in particular. Laid on today they would be an hour off whenever the clocks change today.
QString timeOfDay(int hour, int minute = 0) {
    return Fmt::date(secondsPerDay + hour * secondsPerHour + minute * secondsPerMinute, "jmm",
                     Calendar(QTimeZone::utc()));
}

} // namespace

QString Findings::clockName(double hours) {
    constexpr int step = 5;
    const double inDay = std::fmod(hours, 24);
    int hour = truncated(inDay);
    int minute = step * rounded((inDay - hour) * 60 / step);
    if (minute == 60) {
        hour = (hour + 1) % 24;
        minute = 0;
    }
    return hour == 0 && minute == 0 ? L("midnight") : timeOfDay(hour, minute);
}

QString Findings::hourName(int hour) { return hour % 24 == 12 ? L("noon") : clockName(hour); }

QString Findings::bedtimeName(Seconds bedtime) { return clockName(bedtime / secondsPerHour + DayFacts::eveningHour); }

QString Findings::nights(int count, const QString& text) {
    return count == 1 ? L("1 night %@", text) : L("%d nights %@", count, text);
}

QString Findings::days(int count, const QString& text) {
    return count == 1 ? L("1 day %@", text) : L("%d days %@", count, text);
}

QString Findings::durationBetween(Seconds a, Seconds b, Seconds step) {
    return Fmt::duration(std::abs(std::round(a / step) - std::round(b / step)) * step);
}

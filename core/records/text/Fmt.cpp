#include "core/records/text/Fmt.h"

#include "core/records/base/Clock.h"
#include "core/records/base/Guarded.h"
#include "core/records/text/Formatters.h"
#include "core/records/text/Language.h"

#include <QLocale>

namespace {

// The locale that decides how dates are written here. The "C" locale names no language and no region.
QString systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const QString name = qEnvironmentVariable(variable).section(u'.', 0, 0).section(u'@', 0, 0);
        if (!name.isEmpty())
            return name == u"C" || name == u"POSIX" ? QString() : name;
    }
    return {};
}

struct State {
    QString language;
    std::optional<Formatters> formatters;
};

// One set for the whole process, outside the template: a static inside it would be a set and a lock for each caller,
// whose ICU objects would then be made and used at the same time on different threads.
Guarded<State>& shared() {
    static Guarded<State> state;
    return state;
}

template <class Use>
auto withFormatters(Use use) {
    return shared().with([&](State& state) {
        if (const QString language = Language::current(); language != state.language || !state.formatters) {
            state.language = language;
            state.formatters.emplace(Fmt::localeFor(language, systemLocale()));
        }
        return use(*state.formatters);
    });
}

} // namespace

QString Fmt::locale() {
    return withFormatters([](Formatters& formatters) { return formatters.localeName(); });
}

QString Fmt::localeFor(const QString& language, const QString& systemLocale) {
    const QLocale spoken(language);
    const QLocale system(systemLocale);
    if (spoken.language() == system.language() && spoken.script() == system.script())
        return systemLocale;

    QStringList parts = language.split(u'-');
    if (const QString region = systemLocale.section(u'_', 1, 1); !region.isEmpty()) {
        const bool endsInRegion = parts.size() > 1 && parts.last().size() == 2;
        parts = parts.first(parts.size() - (endsInRegion ? 1 : 0)) << region;
    }
    return parts.join(u'_');
}

QString Fmt::date(Seconds moment, const char* skeleton) { return date(moment, skeleton, Calendar::current()); }

QString Fmt::date(Seconds moment, const char* skeleton, const Calendar& calendar) {
    // The system's time-zone rules are kept up to date and ICU's are not, so ICU is given the time on the wall.
    const Seconds wall =
        Seconds(QDate(1970, 1, 1).daysTo(calendar.date(moment))) * secondsPerDay + calendar.timeOfDay(moment);
    return withFormatters([&](Formatters& formatters) { return formatters.date(wall, skeleton); });
}

QString Fmt::clock(Seconds intoDay, Seconds day) {
    return date((day == 0 ? Clock::system().startOfToday() : day) + intoDay, "jmm");
}

QString Fmt::duration(Seconds seconds) {
    if (!std::isfinite(seconds))
        return {};
    const auto minutes = rounded<qint64>(seconds / secondsPerMinute);
    return withFormatters([&](Formatters& formatters) {
        return minutes >= 60 ? formatters.duration(minutes / 60, minutes % 60) : formatters.duration(0, minutes);
    });
}

QString Fmt::spokenDuration(Seconds seconds) {
    if (!std::isfinite(seconds))
        return {};
    const auto minutes = rounded<qint64>(seconds / secondsPerMinute);
    return withFormatters(
        [&](Formatters& formatters) { return formatters.duration(minutes / 60, minutes % 60, true); });
}

QString Fmt::integer(qint64 value) {
    return withFormatters([&](Formatters& formatters) { return formatters.integer(value); });
}

QString Fmt::number(double value, int digits) {
    return withFormatters([&](Formatters& formatters) { return formatters.number(value, digits); });
}

QString Fmt::percent(double fraction) {
    return withFormatters([&](Formatters& formatters) { return formatters.percent(fraction); });
}

QString Fmt::list(const QStringList& items) {
    return withFormatters([&](Formatters& formatters) { return formatters.list(items); });
}

Qt::DayOfWeek Fmt::firstWeekday() {
    return withFormatters([](Formatters& formatters) { return formatters.firstWeekday(); });
}

#include "core/analysis/day/Narrator.h"

#include "core/analysis/Statistics.h"
#include "core/records/base/Calendar.h"
#include "core/records/text/Fmt.h"

namespace {

constexpr std::size_t fewestDays = 3;

} // namespace

QString Narrator::clock(Seconds time, const Calendar& calendar) {
    return QString::asprintf("%d:%02d", calendar.hour(time), calendar.minute(time));
}

QString Narrator::duration(Seconds seconds) { return Fmt::duration(seconds); }

std::optional<Narrator::Usual> Narrator::usual(const std::vector<DayMetrics>& days) {
    std::vector<double> deep;
    std::vector<double> switches;
    for (const DayMetrics& day : days) {
        if (day.activeSeconds >= secondsPerHour) {
            deep.push_back(day.deepSeconds);
            switches.push_back(day.switchesPerActiveHour());
        }
    }
    if (deep.size() < fewestDays)
        return std::nullopt;
    return Usual{*Statistics::upperMiddle(std::move(deep)), *Statistics::upperMiddle(std::move(switches))};
}

#include "core/analysis/Spans.h"
#include "core/analysis/Statistics.h"
#include "core/analysis/Tally.h"
#include "core/findings/TypeReport.h"
#include "core/records/base/Calendar.h"
#include "core/records/classification/SiteTags.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/L.h"

#include <set>

namespace {

constexpr Seconds minHabit = 2 * secondsPerHour;
constexpr int windowHours = 4;
constexpr double minWindowShare = 0.3;
// No report looks further back than a year, so a longer span is a damaged record.
constexpr int maxHoursOfSpan = 366 * 24;

bool counts(const Span& span) { return isActive(span) && span.app != TrackingRules::hiddenName; }

// Tells the hour and the day of a moment. Spans come in order, so the calendar is asked once an hour, not once a span.
class HourFinder {
public:
    struct Hour {
        Interval time;
        int ofDay = 0;
        Seconds dayStart = 0;
    };

    explicit HourFinder(const Calendar& calendar) : m_calendar(calendar) {}

    const Hour& at(Seconds moment) {
        if (moment >= m_last.time.start && moment < m_last.time.end)
            return m_last;
        const Seconds second = std::floor(moment);
        const Seconds start = second - std::fmod(m_calendar.timeOfDay(second), secondsPerHour);
        m_last = {{start, start + secondsPerHour}, m_calendar.hour(second), m_calendar.startOfDay(second)};
        return m_last;
    }

private:
    const Calendar& m_calendar;
    Hour m_last;
};

struct Use {
    std::array<Seconds, 24> hours{};
    std::set<Seconds> days;

    void add(const Span& span, HourFinder& finder) {
        days.insert(finder.at(span.start).dayStart);
        Seconds from = span.start;
        for (int walked = 0; from < span.end && walked < maxHoursOfSpan; ++walked) {
            const auto& hour = finder.at(from);
            hours[hour.ofDay] += clamped(std::min(hour.time.end, span.end) - from, 0, secondsPerHour);
            from = hour.time.end;
        }
    }
};

QString hourText(int hour) { return QString::asprintf("%02d:00", hour % 24); }

} // namespace

QString TypeReport::Habit::sentence() const {
    return share >= minWindowShare ? L("About %1$@ a day, mostly %2$@–%3$@", hm(perDay), hourText(from), hourText(to))
                                   : L("About %@ a day, spread through the day", hm(perDay));
}

std::vector<TypeReport::Habit> TypeReport::habits(std::span<const Span> spans, const SiteTags& tags, int days,
                                                  const Calendar& calendar) {
    SiteTags::Memo memo(tags);
    HourFinder finder(calendar);
    std::map<SiteTag, Use> uses;
    for (const Span& span : spans) {
        if (counts(span))
            uses[memo.type(span)].add(span, finder);
    }

    std::vector<Habit> found;
    for (const auto& [tag, use] : uses) {
        const Seconds total = Statistics::sum(use.hours);
        if (!tellable(tag) || total < minHabit)
            continue;
        const auto window = Statistics::busiestHours(use.hours, windowHours);
        found.push_back({.tag = tag,
                         .perDay = total / std::max(days, 1),
                         .days = static_cast<int>(use.days.size()),
                         .from = window.from,
                         .to = window.from + windowHours,
                         .share = window.seconds / total,
                         .hours = use.hours});
    }
    std::ranges::stable_sort(found, numberGreater, &Habit::perDay);
    return found;
}

TypeReport::Daily TypeReport::daily(std::span<const Span> spans, const SiteTags& tags, const Calendar& calendar) {
    SiteTags::Memo memo(tags);
    HourFinder finder(calendar);
    std::map<Seconds, Tally<SiteTag>> sums;
    for (const Span& span : spans) {
        if (counts(span))
            sums[finder.at(span.start).dayStart].add(memo.type(span), span.duration());
    }

    Daily days;
    for (const auto& [day, byType] : sums)
        days[day] = byType.ranked<Detail::TypeTotal>();
    return days;
}

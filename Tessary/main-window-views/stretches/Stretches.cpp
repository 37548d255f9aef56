#include "Tessary/main-window-views/stretches/Stretches.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "Tessary/main-window-model/TodayModel.h"

namespace {

constexpr Seconds longestDay = 25 * secondsPerHour;
constexpr Seconds farthestClick = 20 * secondsPerMinute;
constexpr Seconds shortestUnbroken = 45 * secondsPerMinute;
constexpr Seconds longestGapInMoment = 20;

bool continues(const Span& moment, const Span& span) {
    return sameText(moment.app, span.app) && sameText(moment.domain, span.domain) &&
           span.start - moment.end < longestGapInMoment;
}

} // namespace

const Detail* Stretches::dayDetail(const TodayModel& model) {
    return model.detail() && model.loadedRange().length() <= longestDay ? &*model.detail() : nullptr;
}

Stretches::List Stretches::listed(const Detail& detail, Seconds minActive) {
    List stretches = detail.stretches;
    std::erase_if(stretches, [=](const Detail::Stretch& stretch) { return stretch.active < minActive; });
    return stretches;
}

std::optional<Detail::Stretch> Stretches::near(const List& stretches, Seconds moment) {
    const auto distance = [=](const Detail::Stretch& stretch) {
        return std::max({stretch.start - moment, moment - stretch.end, 0.0});
    };
    const auto closest = std::ranges::min_element(stretches, {}, distance);
    return closest != stretches.end() && distance(*closest) < farthestClick ? std::optional(*closest) : std::nullopt;
}

bool Stretches::isUnbroken(const Detail::Stretch& stretch) {
    const Seconds length = stretch.end - stretch.start;
    return length >= shortestUnbroken && stretch.switches < length / secondsPerMinute;
}

QString Stretches::clockRange(Seconds start, Seconds end, const Calendar& calendar) {
    return InstrumentSheet::clock24(calendar.timeOfDay(start)) + u'–' +
           InstrumentSheet::clock24(calendar.timeOfDay(end));
}

std::vector<Span> Stretches::moments(const std::vector<Span>& spans) {
    std::vector<Span> joined;
    for (const Span& span : spans) {
        if (joined.empty() || !continues(joined.back(), span)) {
            joined.push_back(span);
            continue;
        }
        Span& moment = joined.back();
        moment.end = std::max(moment.end, span.end);
        if (!moment.title)
            moment.title = span.title;
    }
    return joined;
}

std::optional<std::size_t> Stretches::momentAt(const std::vector<Span>& moments, Seconds time) {
    if (moments.empty())
        return {};
    auto found =
        std::ranges::find_if(moments, [=](const Span& moment) { return moment.start <= time && time <= moment.end; });
    if (found == moments.end())
        found = std::ranges::min_element(
            moments, {}, [=](const Span& moment) { return std::abs((moment.start + moment.end) / 2 - time); });
    return static_cast<std::size_t>(found - moments.begin());
}

double Stretches::switchesPerHour(std::size_t moments, Seconds active) {
    return std::max(static_cast<double>(moments) - 1, 0.0) / std::max(active / secondsPerHour, 1.0);
}

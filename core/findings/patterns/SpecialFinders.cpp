#include "core/analysis/Statistics.h"
#include "core/findings/patterns/Comparison.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

// How much these findings count for beside those of the conditions.
constexpr double lateNightWeight = 1.2;
constexpr double screenBeforeSleepWeight = 1.1;
constexpr double windowWeight = 1.5;

constexpr int windowHours = 2;
constexpr Seconds minDeepWork = 5 * secondsPerHour;
constexpr double minWindowShare = 0.2;

std::optional<Comparison> compareSleep(std::span<const DayFacts> days, const Findings::Condition& condition) {
    return Comparison::of(days, condition,
                          {.value = &DayFacts::sleepAfter,
                           .minAbs = 1200,
                           .minRel = 0.05,
                           .show = Fmt::duration,
                           .countLabel = Findings::nights});
}

} // namespace

std::optional<double> Findings::lateHour(std::span<const DayFacts> days) {
    const auto usual = median(Statistics::valuesOf(days, &DayFacts::lateEnd));
    return usual ? std::optional(std::round(*usual * 2) / 2) : std::nullopt;
}

std::optional<Finding> Findings::lateNightSleep(std::span<const DayFacts> days) {
    const auto usual = lateHour(days);
    if (!usual)
        return std::nullopt;

    const QString hour = clockName(*usual);
    const auto wasLate = [&](const DayFacts& day) {
        return day.lateEnd ? std::optional(*day.lateEnd > *usual) : std::nullopt;
    };
    const auto sleep = compareSleep(
        days, {.yesShort = L("on a screen past %@", hour), .noShort = L("done by then"), .split = wasLate});
    if (!sleep)
        return std::nullopt;

    const QString by = durationBetween(sleep->yes, sleep->no);
    return Finding{.id = u"late:sleep"_s,
                   .headline = sleep->no > sleep->yes
                                   ? L("Nights you're on a screen past %@, you sleep %@ less.", hour, by)
                                   : L("Nights you're on a screen past %@, you sleep %@ more.", hour, by),
                   .score = sleep->score * lateNightWeight,
                   .bars = sleep->bars};
}

std::optional<Finding> Findings::screenBeforeSleep(std::span<const DayFacts> days) {
    const auto sleep = compareSleep(days, {.yesShort = L("with a screen right before sleep"),
                                           .noShort = L("without"),
                                           .split = &DayFacts::screenBeforeSleep});
    if (!sleep)
        return std::nullopt;

    const QString by = durationBetween(sleep->yes, sleep->no);
    return Finding{.id = u"screen-bed:sleep"_s,
                   .headline =
                       sleep->no > sleep->yes
                           ? L("Nights a screen is still on in your last half hour awake, you sleep %@ less.", by)
                           : L("Nights a screen is still on in your last half hour awake, you sleep %@ more.", by),
                   .score = sleep->score * screenBeforeSleepWeight,
                   .bars = sleep->bars};
}

std::optional<Finding> Findings::bestWindow(std::span<const DayFacts> days) {
    std::array<Seconds, 24> byHour{};
    for (const DayFacts& day : days)
        std::ranges::transform(byHour, day.deepByHour, byHour.begin(), std::plus());

    const Seconds total = Statistics::sum(byHour);
    if (total < minDeepWork)
        return std::nullopt;

    const auto window = Statistics::busiestHours(byHour, windowHours);
    const double share = window.seconds / total;
    if (share < minWindowShare)
        return std::nullopt;

    return Finding{.id = u"window"_s,
                   .headline = L("Most of your long making stretches happen between %@ and %@.", hourName(window.from),
                                 hourName(window.from + windowHours)),
                   .score = share * windowWeight};
}

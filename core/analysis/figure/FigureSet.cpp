#include "core/analysis/figure/FigureSet.h"

#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

constexpr Seconds leastLaneDelta = 5 * secondsPerMinute;
// A standout must matter on one of the two days, and must have changed.
constexpr Seconds standoutSize = 20 * secondsPerMinute;
constexpr Seconds standoutChange = 10 * secondsPerMinute;
constexpr Seconds leastScreensForLaneLine = 30 * secondsPerMinute;
// Less sleep or screen time than this is not worth a remark.
constexpr Seconds noticeable = 15 * secondsPerMinute;
constexpr int fewestNights = 3;

using Amount = QString (*)(Seconds);

OptionalText sleepLine(const FigureSet& figure, Amount amountOf) {
    const auto delta = figure.sleepDelta();
    if (!delta || std::abs(*delta) < noticeable)
        return std::nullopt;
    const QString amount = amountOf(std::abs(*delta));
    return *delta < 0 ? L("You slept %@ less than usual.", amount) : L("You slept %@ more than usual.", amount);
}

OptionalText laneLine(const FigureSet& figure, Amount amountOf) {
    const auto lane = figure.standout();
    if (!lane || figure.day.screens < leastScreensForLaneLine)
        return std::nullopt;
    const QString amount = amountOf(std::abs(lane->seconds - lane->usual));
    return lane->seconds > lane->usual ? L("%1$@ took %2$@ more than usual.", lane->name, amount)
                                       : L("%1$@ took %2$@ less than usual.", lane->name, amount);
}

OptionalText screenLine(const FigureSet& figure, Amount amountOf) {
    const auto delta = figure.screensDelta();
    if (!delta)
        return std::nullopt;
    if (std::abs(*delta) < noticeable)
        return L("A day much like your usual one.");
    const QString amount = amountOf(std::abs(*delta));
    return *delta > 0 ? L("You were on screens %@ more than usual.", amount)
                      : L("You were on screens %@ less than usual.", amount);
}

QStringList lines(const FigureSet& figure, bool names, bool spoken = false) {
    const Amount amountOf = spoken ? &Fmt::spokenDuration : &Fmt::duration;
    QStringList lines;
    if (const auto line = sleepLine(figure, amountOf))
        lines.append(*line);
    if (const auto line = names ? laneLine(figure, amountOf) : std::nullopt)
        lines.append(*line);
    if (const auto line = lines.isEmpty() ? screenLine(figure, amountOf) : std::nullopt)
        lines.append(*line);
    return lines;
}

} // namespace

std::optional<Seconds> FigureLane::delta() const {
    return std::abs(seconds - usual) < leastLaneDelta ? std::nullopt : std::optional(seconds - usual);
}

std::optional<Seconds> FigureSet::sleepDelta() const {
    return day.asleep > 0 && usualSleep > 0 ? std::optional(day.asleep - usualSleep) : std::nullopt;
}

std::optional<Seconds> FigureSet::screensDelta() const {
    return hasUsual() && day.known() ? std::optional(day.screens - usualScreens) : std::nullopt;
}

std::optional<FigureSet::Lane> FigureSet::standout() const {
    if (!hasUsual())
        return std::nullopt;

    const auto change = [](const Lane& lane) { return std::abs(lane.seconds - lane.usual); };
    const Lane* best = nullptr;
    for (const Lane& lane : lanes) {
        const bool qualifies = std::max(lane.seconds, lane.usual) > standoutSize && change(lane) >= standoutChange &&
                               lane.name != TrackingRules::hiddenName;
        if (qualifies && (!best || change(lane) > change(*best)))
            best = &lane;
    }
    return best ? std::optional(*best) : std::nullopt;
}

QStringList FigureSet::headline() const { return lines(*this, true); }

QStringList FigureSet::spokenHeadline() const { return lines(*this, true, true); }

QStringList FigureSet::headlineWithoutNames() const { return lines(*this, false); }

Seconds FigureSet::usualSleepOf(std::span<const DayCurve> days) {
    Seconds total = 0;
    int nights = 0;
    for (const DayCurve& curve : days) {
        if (curve.asleep > 0) {
            total += curve.asleep;
            ++nights;
        }
    }
    return nights >= fewestNights ? total / nights : 0;
}

#include "core/findings/patterns/Finders.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

constexpr Seconds minRecorded = 20 * secondsPerHour;
constexpr Seconds minWaking = 8 * secondsPerHour;

// A share of the waking time means something only on a day that is known nearly whole.
std::optional<double> shareOfWaking(const DayFacts& day, Seconds part) {
    const Seconds waking = day.ledger.span - day.ledger.asleep;
    const bool known = day.allScreens && day.ledger.span >= minRecorded && day.ledger.asleep > 0 && waking > minWaking;
    return known ? std::optional(part / waking) : std::nullopt;
}

std::optional<double> screensShare(const DayFacts& day) { return shareOfWaking(day, day.ledger.screens); }
std::optional<double> offShare(const DayFacts& day) { return shareOfWaking(day, day.ledger.offScreen()); }

QString showShare(double share) { return L("%@ of waking hours", Fmt::percent(std::round(100 * share) / 100)); }

int pointsBetween(double a, double b) { return truncated(std::abs(std::round(100 * a) - std::round(100 * b))); }

QString phonePhrase(Seconds yes, Seconds no) {
    const QString by = Findings::durationBetween(yes, no);
    return yes > no ? L("you spend %@ more on your iPhone", by) : L("you spend %@ less on your iPhone", by);
}

QString screensPhrase(double yes, double no) {
    const int by = pointsBetween(yes, no);
    return yes > no ? L("screens take up %d percentage points more of your waking time", by)
                    : L("screens take up %d percentage points less of your waking time", by);
}

QString offPhrase(double yes, double no) {
    const int by = pointsBetween(yes, no);
    return yes > no ? L("time off screens takes up %d percentage points more of your waking time", by)
                    : L("time off screens takes up %d percentage points less of your waking time", by);
}

QString bedtimePhrase(Seconds yes, Seconds no) {
    const QString by = Findings::durationBetween(yes, no, 5 * secondsPerMinute);
    return yes > no ? L("you fall asleep %@ later", by) : L("you fall asleep %@ earlier", by);
}

QString sleepPhrase(Seconds yes, Seconds no) {
    const QString by = Findings::durationBetween(yes, no);
    return yes > no ? L("you sleep %@ more", by) : L("you sleep %@ less", by);
}

} // namespace

const std::vector<Findings::Outcome>& Findings::outcomes() {
    static const std::vector<Outcome> table{
        {u"phone"_s, &DayFacts::phoneTime, 1200, 0.15, phonePhrase, Fmt::duration, days},
        {u"screens"_s, screensShare, 0.05, 0.08, screensPhrase, showShare, days},
        {u"off"_s, offShare, 0.05, 0.15, offPhrase, showShare, days},
        {u"bedtime"_s, &DayFacts::bedtime, 1800, 0, bedtimePhrase, bedtimeName, nights},
        {u"sleep"_s, &DayFacts::sleepAfter, 1500, 0.05, sleepPhrase, Fmt::duration, nights},
    };
    return table;
}

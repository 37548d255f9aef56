#pragma once

#include "core/findings/Findings.h"

#include <functional>

// What Findings::compute() is made of.
namespace Findings {

// Puts a day in the "yes" group, in the "no" group or in neither.
using Split = std::function<std::optional<bool>(const DayFacts&)>;

// Something that is measured on each day.
struct Outcome {
    QString id;
    // Absent leaves the day out of the comparison.
    std::function<std::optional<double>(const DayFacts&)> value;
    // The least difference between two means that is worth telling, in the unit of `value` and as a fraction.
    double minAbs = 0;
    double minRel = 0;
    // The end of the headline.
    QString (*phrase)(double yes, double no) = nullptr;
    QString (*show)(double mean) = nullptr;
    // Whether the bars count days or nights.
    QString (*countLabel)(int count, const QString& text) = days;
};

// One way of telling two kinds of day apart.
struct Condition {
    QString id;
    // The beginning of the headline.
    QString yes;
    QString yesShort;
    QString noShort;
    Split split;
    QStringList outcomes;
};

// In the order that settles ties.
const std::vector<Outcome>& outcomes();
// Those for which these workdays have enough data.
std::vector<Condition> conditions(std::span<const DayFacts> days);
// The outcome on which the condition's two kinds of day differ most.
std::optional<Finding> best(const Condition& condition, std::span<const DayFacts> days);

std::optional<Finding> lateNightSleep(std::span<const DayFacts> days);
std::optional<Finding> screenBeforeSleep(std::span<const DayFacts> days);
// The two hours that hold the most deep work.
std::optional<Finding> bestWindow(std::span<const DayFacts> days);

// Absent with fewer than eight values. Of an odd number, the mean of the middle value and the one below it.
std::optional<double> median(std::vector<double> values);
// When the evening's screen use usually ends, to the half hour.
std::optional<double> lateHour(std::span<const DayFacts> days);

// Rounds before it subtracts, so that a headline agrees with the two figures on its bars.
QString durationBetween(Seconds a, Seconds b, Seconds step = secondsPerMinute);

} // namespace Findings

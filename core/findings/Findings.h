#pragma once

#include "core/findings/DayFacts.h"
#include "core/findings/Finding.h"

// Finds patterns by comparing kinds of days: gather the facts(), then compute(). Usable on any thread.
namespace Findings {

// With fewer workdays nothing is claimed.
constexpr int minDays = 7;
// The working day begins at 05:00.
constexpr Seconds dayCut = 5 * secondsPerHour;

// The `days` days before the day of `endingAt`, oldest first.
std::vector<DayFacts> facts(const Store& store, int days, Seconds endingAt, const Calendar& calendar,
                            const Classifier& classifier);
// What follows from this computer's `spans` of the working day and every screen's `lateSpans` of its evening. The
// ledger and the night after are left empty.
DayFacts make(Seconds start, std::span<const Span> spans, std::span<const Span> lateSpans, std::optional<BodyDay> body,
              const Classifier& classifier);
// When the last use of a minute or more ended, as seen at the moment `before`.
std::optional<Seconds> lastScreen(std::span<const Span> spans, Seconds before);
int workdays(std::span<const DayFacts> facts);

// At most `limit` findings, strongest first.
std::vector<Finding> compute(std::span<const DayFacts> facts, int limit);

// Hours after a midnight as a time of day, to five minutes: "11:30 PM" or "midnight".
QString clockName(double hours);
// The same for a whole hour, which may also be "noon".
QString hourName(int hour);
// Seconds after 18:00 as a time of day.
QString bedtimeName(Seconds bedtime);

// The labels of bars: "5 nights without".
QString nights(int count, const QString& text);
QString days(int count, const QString& text);

} // namespace Findings

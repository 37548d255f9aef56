#pragma once

#include "core/analysis/day/DayMetrics.h"
#include "core/analysis/day/Ledger.h"

#include <array>

// All that the findings know about one calendar day.
struct DayFacts {
    // Bedtimes count from this hour, so that those before and after midnight can be averaged.
    static constexpr int eveningHour = 18;

    // The day's midnight.
    Seconds start = 0;
    // Of this computer, from 05:00 to 05:00: work after midnight belongs to the evening it began in.
    DayMetrics metrics;
    // From midnight to midnight.
    Ledger ledger;
    // The night before this day, and this day's movement.
    std::optional<BodyDay> body;
    std::optional<BodyDay> nightAfter;
    // When the evening's last screen went off, in hours after `start`: 25.25 is 01:15.
    std::optional<double> lateEnd;
    // Whether the first half hour went more to communication than to deep work.
    std::optional<bool> openedWithComms;
    std::array<Seconds, 24> deepByHour{};
    // Whether a screen was on in the half hour before `nightAfter` began.
    std::optional<bool> screenBeforeSleep;
    // False for the days before the other devices' history begins.
    bool allScreens = true;

    bool isWorkday() const;
    // When `nightAfter` began, in seconds after 18:00.
    std::optional<Seconds> bedtime() const;
    // How long `nightAfter` lasted, if the person slept at all.
    std::optional<Seconds> sleepAfter() const;
    // Absent when no iPhone was seen that day.
    std::optional<Seconds> phoneTime() const;
    std::optional<double> hrv() const;
    std::optional<double> steps() const;

    bool operator==(const DayFacts&) const = default;
};

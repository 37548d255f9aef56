#pragma once

#include "core/analysis/Interval.h"

#include <QString>

struct DayRow;

// A day in quarter hours, and the sentence that tells it. Times are seconds from `dayStart`, and every day is taken to
// have 24 hours.
struct DayShape {
    // `life` is awake and away from screens.
    enum class Kind { sleep, screens, moving, life };

    // Quarter hours of one kind in a row. Identified by its start.
    struct Part {
        Kind kind = Kind::life;
        Seconds start = 0;
        Seconds end = 0;

        bool operator==(const Part&) const = default;
    };

    Seconds dayStart = 0;
    // In order. There are gaps where too little is known to call the time `life`.
    std::vector<Part> parts;
    // Whether there was more than an hour of screen use.
    bool known = false;
    // Whether there was a sleep of half an hour or more.
    bool slept = false;
    // How much of the day has passed.
    Seconds until = 0;
    // Stretches of three quarters of an hour or more at this computer.
    Intervals runs;
    double switchesPerHour = 0;
    // Not rounded to quarter hours, as total() is.
    Seconds exactScreens = 0;
    // Of the whole night that ended on this day.
    Seconds exactSleep = 0;

    DayShape(const DayRow& row, Seconds now);

    Seconds total(Kind kind) const;
    // Up to four short clauses; empty when there is nothing to tell. `spoken` gives lengths of time in words, for a
    // screen reader.
    QString sentence(bool spoken = false) const;

    // The time of day that many seconds after `day` begins, or "midnight". Day 0 is today.
    static QString clock(Seconds intoDay, Seconds day = 0);

    bool operator==(const DayShape&) const = default;
};

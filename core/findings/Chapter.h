#pragma once

#include "core/analysis/day/Ledger.h"

// The short written account of a month. A day counts when it has an hour or more on screens.
struct Chapter {
    struct Day {
        Ledger ledger;
        std::optional<BodyDay> body;
        Seconds start = 0;
    };

    // A usual day. Each value comes from the days that have it, and is absent when none does.
    struct Avg {
        std::optional<Seconds> asleep;
        std::optional<Seconds> screens;
        std::optional<Seconds> mac;
        std::optional<Seconds> moving;
        std::optional<Seconds> off;
        // The median, in seconds after 18:00.
        std::optional<Seconds> bedtime;
        // Whether time on other devices is part of `screens`.
        bool devices = false;
    };

    QString title;
    // How many days count.
    int days = 0;
    // Per day; zero when unknown.
    Seconds asleep = 0;
    Seconds screens = 0;
    Seconds moving = 0;
    Seconds off = 0;
    // What changed since the month before.
    QStringList lines;
    // Per day, most used first.
    std::vector<Ledger::AppUse> apps;
    QString summary;
    // About the days that do not count.
    OptionalText note;

    bool operator==(const Chapter&) const = default;

    // Absent when no day counts and nobody slept. The title names the year unless it is that of `now`.
    static std::optional<Chapter> make(Seconds month, const std::vector<Day>& days, const std::vector<Day>& previous,
                                       const Calendar& calendar, bool isCurrent, Seconds now);
    static Avg averages(const std::vector<Day>& days);
    // Of an even number of values, the upper middle one.
    static std::optional<double> median(std::vector<double> values);
};

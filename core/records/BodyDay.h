#pragma once

#include "core/records/base/Numbers.h"
#include "core/records/base/Text.h"

#include <vector>

class Calendar;

// What the phone knows about one day: the night that ended on it, and its movement.
struct BodyDay {
    struct Stage {
        Seconds start = 0;
        Seconds end = 0;
        // As the phone names it.
        QString kind;

        bool isAwake() const { return kind == u"awake"; }

        bool operator==(const Stage& other) const;

        template <class Self, class Field>
        static void fields(Self& self, Field& field) {
            field("start", self.start);
            field("end", self.end);
            field("kind", self.kind);
        }
    };

    struct Workout {
        Seconds start = 0;
        Seconds end = 0;
        QString name;

        bool operator==(const Workout& other) const;

        template <class Self, class Field>
        static void fields(Self& self, Field& field) {
            field("start", self.start);
            field("end", self.end);
            field("name", self.name);
        }
    };

    struct Activity {
        std::optional<double> steps;
        std::optional<Seconds> exercise;
        std::optional<std::int64_t> stand;
        std::vector<Workout> workouts;

        // A zero is a value: no steps taken is not the same as nothing known.
        bool isEmpty() const { return !steps && !exercise && !stand && workouts.empty(); }

        // The stored form; empty when a number is not finite.
        QString json() const;
        static std::optional<Activity> from(const OptionalText& json);

        bool operator==(const Activity&) const = default;

        template <class Self, class Field>
        static void fields(Self& self, Field& field) {
            field("steps", self.steps);
            field("exercise", self.exercise);
            field("stand", self.stand);
            field("workouts", self.workouts);
        }
    };

    // The key of the day of waking.
    QString day;
    // Of the night's main sleep.
    std::optional<Seconds> sleepStart;
    std::optional<Seconds> sleepEnd;
    Seconds asleep = 0;
    std::vector<Stage> stages;
    // Heart-rate variability in milliseconds.
    std::optional<double> hrv;
    // Resting heart rate in beats a minute.
    std::optional<double> rhr;
    QString source;
    std::optional<Activity> activity;

    // The most of each text that is kept, in characters as a reader counts them, as for a span's names: a peer that
    // holds the key must still not swell the records.
    static constexpr qsizetype longestText = 200;

    // With each text cut to that length.
    BodyDay bounded() const;

    // "yyyy-MM-dd", never localised: the name of a day everywhere in the system.
    static QString key(Seconds moment, const Calendar& calendar);

    // The stored form of the stages; "[]" when a number is not finite.
    QString stagesJSON() const;
    static std::vector<Stage> stagesFromJSON(const OptionalText& json);

    bool operator==(const BodyDay& other) const;

    template <class Self, class Field>
    static void fields(Self& self, Field& field) {
        field("day", self.day);
        field("sleepStart", self.sleepStart);
        field("sleepEnd", self.sleepEnd);
        field("asleep", self.asleep);
        field("stages", self.stages);
        field("hrv", self.hrv);
        field("rhr", self.rhr);
        field("source", self.source);
        field("activity", self.activity);
    }
};

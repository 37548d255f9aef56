#pragma once

#include "core/records/BodyDay.h"
#include "core/records/base/RawValue.h"

#include <QString>

#include <optional>
#include <vector>

class Calendar;
class Store;

// A day's health record beside the person's usual: the median of up to thirty earlier days.
struct DayState {
    enum class Metric { asleep, bedtime, hrv, rhr, steps, exercise };
    enum class Direction { higher, lower, usual };

    struct Reading {
        Metric metric = Metric::asleep;
        // For `bedtime` both numbers are instants of the same evening.
        double value = 0;
        std::optional<double> usual;

        Direction direction() const;
        // In English; empty while there is no usual value.
        QString phrase() const;

        bool operator==(const Reading&) const = default;
    };

    // In the order of `Metric`, for the metrics that the day has.
    std::vector<Reading> readings;

    std::optional<Reading> operator[](Metric metric) const;

    bool operator==(const DayState&) const = default;

    // Absent when `day` is no day key or has no health record.
    static std::optional<DayState> load(const Store& store, const QString& day, const Calendar& calendar);
    static DayState compute(const BodyDay& day, std::vector<BodyDay> history, const Calendar& calendar);

    // Absent for fewer than seven values.
    static std::optional<double> median(std::vector<double> values);
    // The time since the last 18:00, which keeps bedtimes on both sides of midnight comparable.
    static Seconds bedtimeOffset(Seconds time, const Calendar& calendar);

    // In English.
    static QString name(Metric metric);
    static QString format(Metric metric, double value, const Calendar& calendar);
};

template <>
inline constexpr auto rawValues<DayState::Metric> = std::array{"asleep", "bedtime", "hrv", "rhr", "steps", "exercise"};

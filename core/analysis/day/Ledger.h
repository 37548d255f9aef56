#pragma once

#include "core/analysis/Interval.h"
#include "core/records/BodyDay.h"
#include "core/records/Device.h"
#include "core/records/Span.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <span>
#include <vector>

class Calendar;
class Store;
struct ScreenSpans;

// The account of a day, or of as much of it as has passed. No second is counted twice.
struct Ledger {
    struct AppUse {
        // A domain as stored, or an application's name.
        QString name;
        // Absent for this computer.
        std::optional<Device::Kind> device;
        Seconds seconds = 0;

        bool operator==(const AppUse&) const = default;
    };

    // When screen use began or ended.
    struct Moment {
        Seconds t = 0;
        // Absent for this computer.
        std::optional<Device::Kind> device;

        bool operator==(const Moment& other) const { return t == other.t; }
    };

    // Device id to kind.
    using Kinds = QHash<QString, Device::Kind>;

    // What a ledger is computed from. The lists are borrowed, and may reach beyond `from` and `to`.
    struct Input {
        Seconds from = 0;
        Seconds to = 0;
        std::span<const Span> mac;
        std::span<const Span> devices;
        Kinds kinds;
        std::span<const BodyDay::Stage> sleep;
        std::span<const BodyDay::Workout> workouts;
        std::optional<BodyDay::Activity> activity;
        // How far beyond `to` the end of a late evening is looked for.
        std::optional<Seconds> lateUntil;
        // The length of `topApps`.
        int top = 5;
    };

    // Screen use up to five in the morning still belongs to the evening before.
    static constexpr Seconds lateHours = 5 * secondsPerHour;

    // The length of the window.
    Seconds span = 0;
    Seconds asleep = 0;
    Seconds mac = 0;
    // Only the kinds that were seen.
    std::map<Device::Kind, Seconds> byDevice;
    // Awake at any screen.
    Seconds screens = 0;
    // Working out, awake and away from screens.
    Seconds moving = 0;
    std::optional<BodyDay::Activity> activity;
    std::vector<AppUse> topApps;
    std::optional<Moment> lastScreen;
    std::optional<Moment> firstScreen;

    // What is left of the window after sleep, screens and moving.
    Seconds offScreen() const;

    bool operator==(const Ledger&) const = default;

    // The ledger of the part of the window that lies between the first record and `now`.
    static Ledger load(const Store& store, Seconds from, Seconds to, Seconds now, const Calendar& calendar);
    // The same for a caller that has already read the spans, up to `lateHours` after `to`.
    static Ledger load(const Store& store, Seconds from, Seconds to, Seconds now, const Calendar& calendar,
                       ScreenSpans spans);
    static Ledger compute(const Input& input);

    // Every known device, included or not.
    static Kinds kinds(const Store& store);

    // The same time as sorted intervals that neither overlap nor touch.
    static Intervals unionOf(Intervals intervals);
    // The time that two unions share.
    static Seconds overlap(const Intervals& a, const Intervals& b);
};

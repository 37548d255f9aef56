#pragma once

#include "core/analysis/day/DayMetrics.h"
#include "core/analysis/day/Ledger.h"
#include "core/analysis/day/Ribbon.h"

// All that is shown about one calendar day.
struct DayRow {
    // Absent stands for this computer.
    using LaneKind = std::optional<Device::Kind>;

    struct Lane {
        LaneKind kind;
        std::vector<RibbonSegment> segments;

        bool operator==(const Lane&) const = default;
    };

    // The day's start.
    Seconds id = 0;
    // "Today", "Yesterday" or a short weekday.
    QString label;
    bool isToday = false;
    // Stages of every kind, cut to the day.
    std::vector<BodyDay::Stage> sleep;
    // The union of all screen use, up to now.
    Intervals screens;
    std::vector<Lane> lanes;
    Ledger ledger;
    // Of this computer alone.
    DayMetrics metrics;
    std::optional<BodyDay> body;

    bool operator==(const DayRow&) const = default;

    // The row of the day that begins at `start`, with one lane for each of `laneKinds`. `TodayModel::makeRow` forwards
    // here.
    static DayRow load(const Store& store, Seconds start, const std::vector<LaneKind>& laneKinds,
                       const Calendar& calendar, Seconds now);
};

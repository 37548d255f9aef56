#pragma once

#include "core/analysis/figure/DayCurve.h"
#include "core/records/BodyDay.h"
#include "core/records/classification/SiteTag.h"

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// One application's day. Identified by its name.
struct FigureLane {
    QString name;
    // The bundle identifier; empty when there is none.
    QString app;
    // None of the time was on this computer.
    bool onPhone = false;
    SiteTag tag = SiteTag::other;
    Seconds seconds = 0;
    // The mean of the recent days, up to the same time of day.
    Seconds usual = 0;
    Levels levels = Levels(DayCurve::n);

    // Against the usual; absent below five minutes either way.
    std::optional<Seconds> delta() const;

    bool operator==(const FigureLane&) const = default;
};

// What a look needs to draw a day and to say how it differed from the usual one. `FigureSet{.day = curve}` is a day
// without comparison.
struct FigureSet {
    using Lane = FigureLane;

    // A long stretch led by one application, in hours of the day. Identified by `from`.
    struct Mark {
        double from = 0;
        double to = 0;
        QString name;
        QString app;
        bool onPhone = false;

        double mid() const { return (from + to) / 2; }
        Seconds seconds() const { return (to - from) * secondsPerHour; }

        bool operator==(const Mark&) const = default;
    };

    DayCurve day;
    // The mean levels of `usualDays` recent days.
    Levels usual = Levels(DayCurve::n);
    int usualDays = 0;
    // Up to the same time of day.
    Seconds usualScreens = 0;
    Seconds usualSleep = 0;
    // Most seconds first.
    std::vector<Lane> lanes;
    // In time order.
    std::vector<Mark> marks;
    // The name of the leading lane in each bin.
    std::vector<OptionalText> tops = std::vector<OptionalText>(DayCurve::n);
    // Recent days, oldest first, ending with `day`.
    std::vector<DayCurve> history;
    std::optional<BodyDay> body;

    bool hasUsual() const { return usualDays > 2; }
    std::optional<Seconds> sleepDelta() const;
    std::optional<Seconds> screensDelta() const;
    // The lane that changed most against its usual time.
    std::optional<Lane> standout() const;

    // Up to two sentences that compare the day with the usual one.
    QStringList headline() const;
    // The same, its lengths of time in words for a screen reader.
    QStringList spokenHeadline() const;
    QStringList headlineWithoutNames() const;

    bool operator==(const FigureSet&) const = default;

    // The mean of the nights that have sleep; zero with fewer than three.
    static Seconds usualSleepOf(std::span<const DayCurve> days);

    // Two made-up weeks, for showing a look before any real day is loaded.
    static FigureSet sample();
    // The figure of a summarised day and the night that ended on it.
    static FigureSet fromSummary(const std::optional<DaySummary>& summary, const std::optional<BodyDay>& night,
                                 Seconds start, std::vector<DayCurve> history);
};

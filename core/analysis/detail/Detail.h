#pragma once

#include "core/records/Span.h"
#include "core/records/classification/Category.h"
#include "core/records/classification/SiteTag.h"

#include <QString>

#include <optional>
#include <vector>

struct Classifier;
struct TrackingRules;

// Where the time of one period went. Every list but `stretches` has the most seconds first, and equals in the order
// in which they first appeared.
struct Detail {
    // An application with its windows, a site with its pages, or an application of another device.
    struct Item {
        QString id;
        QString name;
        Seconds seconds = 0;
        // Returning after more than a minute is a new visit. A child always has one.
        int visits = 0;
        Seconds first = 0;
        Seconds last = 0;
        Category category = Category::other;
        SiteTag tag = SiteTag::other;
        // A span counts whole in the bucket where it starts. Children have no buckets.
        std::vector<Seconds> buckets;
        // Absent for this computer.
        OptionalText device;
        std::vector<Item> children;

        bool operator==(const Item&) const = default;
    };

    struct NameTotal {
        QString name;
        Seconds seconds = 0;

        bool operator==(const NameTotal&) const = default;
    };

    struct TypeTotal {
        SiteTag tag = SiteTag::other;
        Seconds seconds = 0;

        bool operator==(const TypeTotal&) const = default;
    };

    // Five minutes or more at this computer without a pause of more than five minutes. Identified by its start.
    struct Stretch {
        Seconds start = 0;
        Seconds end = 0;
        // Up to three sites or applications.
        std::vector<NameTotal> top;
        Seconds active = 0;
        int switches = 0;

        bool operator==(const Stretch&) const = default;
    };

    // Stands between the device and the application in the id of a `phoneApps` item.
    static constexpr QChar deviceSeparator{u'\x1e'};

    std::vector<Item> apps;
    std::vector<Item> sites;
    std::vector<Item> phoneApps;
    // In time order.
    std::vector<Stretch> stretches;
    // This computer's active time, `hidden` included.
    Seconds total = 0;
    // Without hidden applications.
    std::vector<TypeTotal> typeTotals;
    std::vector<TypeTotal> phoneTypeTotals;
    Seconds bucketStart = 0;
    // An hour for a period of one day, otherwise a day.
    Seconds bucketSize = secondsPerHour;
    int bucketCount = 24;
    Seconds hidden = 0;

    // The time of `sites` by type.
    std::vector<TypeTotal> siteTags() const;

    bool operator==(const Detail&) const = default;

    // `from` and `to` only place the buckets; no span is cut to them. They default to the earliest start and one day
    // after `from`.
    static Detail compute(std::vector<Span> mac, const std::vector<Span>& devices, const TrackingRules& rules,
                          const Classifier& classifier, std::optional<Seconds> from = {},
                          std::optional<Seconds> to = {});

    // The active spans in start order, less whatever today's rules keep private, however old the spans are.
    static std::vector<Span> visible(std::vector<Span> spans, const TrackingRules& rules);

    // What the addresses of one page have in common: no scheme, "www.", port, fragment or tracking parameters.
    static QString pageKey(const QString& url);

    // The name shown for private sites.
    static QString privateName();

    // The span's site as it is shown, or else its application.
    static QString displayName(const Span& span);
};

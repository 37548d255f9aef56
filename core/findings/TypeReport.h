#pragma once

#include "core/analysis/detail/Detail.h"

#include <array>
#include <map>
#include <span>

class Calendar;
struct SiteTags;

// "Browsers" and "Uncategorized" say nothing about what the person did, so no report names them.
constexpr bool tellable(SiteTag tag) { return tag != SiteTag::browser && tag != SiteTag::other; }

// Screen time told by type of activity. Usable on any thread.
namespace TypeReport {

using Totals = std::vector<Detail::TypeTotal>;
// By the start of the day; each day's largest type comes first.
using Daily = std::map<Seconds, Totals>;

struct Change {
    SiteTag tag = SiteTag::other;
    Seconds now = 0;
    Seconds delta = 0;

    bool operator==(const Change&) const = default;
};

// A type that keeps taking time, and when in the day it does. Identified by its tag.
struct Habit {
    SiteTag tag = SiteTag::other;
    Seconds perDay = 0;
    // On how many days it occurred.
    int days = 0;
    // The busiest four hours. `to` may pass 23.
    int from = 0;
    int to = 0;
    // How much of the whole falls into them.
    double share = 0;
    std::array<Seconds, 24> hours{};

    QString sentence() const;

    bool operator==(const Habit&) const = default;
};

// Where most of a day went; empty when no type has five minutes.
QString line(const Totals& totals);
// Last week against the week before; empty when last week had less than an hour.
QString week(const Totals& now, const Totals& before);
// Every type of either list, against `before` times `scale`. The largest `now` comes first.
std::vector<Change> change(const Totals& now, const Totals& before, double scale = 1);

// These two leave out idle time and hidden applications, and read neither titles nor addresses.
// `days` is how many days the spans were taken from. The busiest habit comes first.
std::vector<Habit> habits(std::span<const Span> spans, const SiteTags& tags, int days, const Calendar& calendar);
// A span counts whole on the day it begins.
Daily daily(std::span<const Span> spans, const SiteTags& tags, const Calendar& calendar);

// "25 min" or "1:30"; never less than a minute.
QString hm(Seconds seconds);
// "+0 min" or "−1:30".
QString signedHm(Seconds seconds);

} // namespace TypeReport

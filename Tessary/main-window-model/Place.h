#pragma once

#include "core/analysis/Interval.h"
#include "core/records/base/RawValue.h"

class Calendar;

// Where the person is in the main window.
struct Place {
    enum class Tab { day, month, patterns, apps, websites, timeline, devices };
    // The period of the list tabs.
    enum class Range { day, week, month };
    enum class Lens { overview, apps, websites, devices };

    // The start of a day, not after today's.
    Seconds selected = 0;
    Tab tab = Tab::day;
    Range range = Range::day;
    // The start of the month tab's month; 0 until that tab is first opened.
    Seconds journalMonth = 0;

    // Apps, websites or devices.
    bool onListTab() const;
    // False on the month and patterns tabs.
    bool showsSelectedDay() const;
    // The lens that the tab belongs to.
    Lens lens() const;
    // `range`, except on the tabs that always show one day.
    Range shownRange() const;
    // The period that the detail covers. A week is the seven days that end with the selected one.
    Interval detailRange(const Calendar& calendar) const;
    // The start of the month on screen, on the month tab or in a month's list.
    std::optional<Seconds> showingMonth(const Calendar& calendar) const;

    bool operator==(const Place&) const = default;
};

template <>
inline constexpr auto rawValues<Place::Tab> =
    std::array{"day", "month", "patterns", "apps", "websites", "timeline", "devices"};

template <>
inline constexpr auto rawValues<Place::Range> = std::array{"day", "week", "month"};

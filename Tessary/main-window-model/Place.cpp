#include "Tessary/main-window-model/Place.h"

#include "core/records/base/Calendar.h"

bool Place::onListTab() const { return lens() != Lens::overview; }

bool Place::showsSelectedDay() const { return tab != Tab::month && tab != Tab::patterns; }

Place::Lens Place::lens() const {
    switch (tab) {
    case Tab::apps: return Lens::apps;
    case Tab::websites: return Lens::websites;
    case Tab::devices: return Lens::devices;
    default: return Lens::overview;
    }
}

Place::Range Place::shownRange() const { return tab == Tab::day || tab == Tab::timeline ? Range::day : range; }

Interval Place::detailRange(const Calendar& calendar) const {
    if (shownRange() == Range::month) {
        const Seconds month = calendar.startOfMonth(selected);
        return {month, calendar.addMonths(month, 1)};
    }
    const Seconds start = shownRange() == Range::week ? calendar.addDays(selected, -6) : selected;
    return {start, calendar.addDays(selected, 1)};
}

std::optional<Seconds> Place::showingMonth(const Calendar& calendar) const {
    if (tab == Tab::month)
        return journalMonth;
    if (onListTab() && range == Range::month)
        return calendar.startOfMonth(selected);
    return std::nullopt;
}

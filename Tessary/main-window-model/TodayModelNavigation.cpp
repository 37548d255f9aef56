// How the person moves around in the main window.

#include "Tessary/main-window-model/TodayModel.h"
#include "core/analytics/Telemetry.h"

namespace {

Place::Tab tabOf(Place::Lens lens) {
    switch (lens) {
    case Place::Lens::apps: return Place::Tab::apps;
    case Place::Lens::websites: return Place::Tab::websites;
    case Place::Lens::devices: return Place::Tab::devices;
    case Place::Lens::overview: break;
    }
    return Place::Tab::day;
}

void trackTab(const QString& name) { Telemetry::shared().track(TelemetryEvent::tabOpen(name)); }

} // namespace

void TodayModel::select(Seconds day) {
    if (!(day <= today()))
        return;

    closeFocus();
    moveTo({day, m_place.showsSelectedDay() ? tab() : Tab::day, Span_::day, journalMonth()});
    reload(false);
    trackTab(u"today"_s);
}

void TodayModel::step(int days) {
    const Seconds day = m_calendar.addDays(selected(), days);
    if (day > today())
        return;

    moveTo({day, tab(), range(), journalMonth()});
    reload(false);
}

bool TodayModel::canStepMonth(int months) const {
    const Seconds month = m_calendar.addMonths(journalMonth(), months);
    return monthStart(m_coverage) <= month && month <= monthStart(m_clock.now());
}

void TodayModel::stepMonth(int months) {
    if (!canStepMonth(months))
        return;

    moveTo({selected(), tab(), range(), m_calendar.addMonths(journalMonth(), months)});
    loadMonth();
}

void TodayModel::openJournal(std::optional<Seconds> month) {
    const Seconds lastShown = journalMonth() != 0 ? journalMonth() : monthStart(m_clock.now());
    switchTo({selected(), Tab::month, range(), month.value_or(lastShown)});
    loadMonth();
}

void TodayModel::showMonth(Seconds month) {
    if (m_place.onListTab())
        showMonthList(tab(), month);
    else
        openJournal(month);
    trackTab(u"month"_s);
}

void TodayModel::showWeek(Seconds weekStart) {
    moveTo({std::min(m_calendar.addDays(weekStart, 6), today()), Tab::apps, Span_::week, journalMonth()});
    reload(true);
}

void TodayModel::look(Lens lens) {
    // The timeline belongs to the overview, but from there that lens leads back to the day.
    if (lens == m_place.lens() && tab() != Tab::timeline)
        return;

    const std::optional<Seconds> month = showingMonth();
    if (lens == Lens::overview && month)
        openJournal(month);
    else if (tab() == Tab::month)
        showMonthList(tabOf(lens), journalMonth());
    else if (lens == Lens::overview || m_place.onListTab())
        setTab(tabOf(lens));
    else
        switchTo({selected(), tabOf(lens), Span_::day, journalMonth()});
    trackTab(rawValue(tab()));
}

void TodayModel::setTab(Tab tab) { switchTo({selected(), tab, range(), journalMonth()}); }

void TodayModel::setRange(Span_ range) { switchTo({selected(), tab(), range, journalMonth()}); }

void TodayModel::setTypeFocus(std::optional<SiteTag> tag) {
    if (update(m_typeFocus, tag))
        emit typeFocusChanged();
}

void TodayModel::toggleFocus(const Detail::Stretch& stretch) {
    if (focusStart() == stretch.start) {
        closeFocus();
        return;
    }

    m_stretch = Interval{stretch.start, stretch.end};
    emit focusChanged();
    trackTab(u"stretch"_s);
    loadFocus();
}

void TodayModel::reopen() {
    // Records that were deleted or hidden while the window was closed must not come back with it, even for a moment.
    const bool missedChange = std::exchange(m_missed, std::nullopt).value_or(false);
    const bool travelled = followClock();
    const Seconds landing = Loads::landing(m_store, m_calendar, m_clock.now());
    if (missedChange || landing != selected())
        forgetDay();
    closeFocus();
    setTypeFocus(std::nullopt);
    moveTo({landing, Tab::day, Span_::day, journalMonth()});

    m_active = true;
    reload(missedChange || travelled);
}

// Goes there in one move, so that nothing is drawn or loaded for a place on the way. The caller starts the loads.
void TodayModel::moveTo(const Place& place) {
    const Place former = std::exchange(m_place, place);
    if (former.selected != place.selected)
        emit selectedChanged();
    if (former.range != place.range)
        emit rangeChanged();
    if (former.journalMonth != place.journalMonth)
        emit journalMonthChanged();
    if (former.tab != place.tab)
        emit tabChanged();
    if (former != place)
        emit placeChanged();
}

// Another view of the selected day, for which only the detail is loaded again.
void TodayModel::switchTo(const Place& place) {
    const bool needsDetail = place.tab != tab() || place.range != range();
    moveTo(place);
    if (needsDetail)
        loadDetail();
}

void TodayModel::showMonthList(Tab tab, Seconds month) {
    const Seconds lastDay = m_calendar.addDays(m_calendar.addMonths(month, 1), -1);
    moveTo({std::min(lastDay, today()), tab, Span_::month, journalMonth()});
    reload(false);
}

void TodayModel::closeFocus() {
    m_focus.reset();
    if (update(m_stretch, std::nullopt))
        emit focusChanged();
}

void TodayModel::forgetDay() {
    m_hero.reset();
    if (update(m_figure, std::nullopt))
        emit figureChanged();
    if (update(m_detail, std::nullopt))
        emit detailChanged();
}

void TodayModel::forgetMonth() {
    const bool hadRows = update(m_monthRows, {});
    if (update(m_chapter, std::nullopt) || hadRows)
        emit monthChanged();
    if (update(m_monthTypes, {}))
        emit monthTypesChanged();
}

// The model outlives journeys, and in another zone every day begins at another moment. The place keeps its dates,
// unless they now lie in the future. True if the zone has changed.
bool TodayModel::followClock() {
    const Calendar former = std::exchange(m_calendar, m_clock.calendar());
    const auto sameDate = [&](Seconds day) { return std::min(m_calendar.instant(former.date(day)), today()); };
    moveTo({sameDate(selected()), tab(), range(), journalMonth() != 0 ? monthStart(sameDate(journalMonth())) : 0});
    if (former.zone() == m_calendar.zone())
        return false;

    closeFocus();
    forgetDay();
    forgetMonth();
    if (update(m_days, {}))
        emit daysChanged();
    if (update(m_year, std::nullopt))
        emit yearChanged();
    return true;
}

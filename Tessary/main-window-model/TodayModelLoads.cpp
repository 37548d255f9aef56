// When the model asks for each load, and what it does with the result. The reading itself is in loads/.

#include "Tessary/main-window-model/TodayModel.h"
#include "core/analysis/figure/FigureLoader.h"
#include "core/analytics/Telemetry.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/store/Store.h"

namespace {

using Key = Loader::Key;
using enum Loader::Priority;

// The loads that read up to a year are repeated no sooner than this, unless the records have changed.
constexpr Seconds slowLoadInterval = 10 * secondsPerMinute;
// Enough to fill the top of the sidebar while the whole list is read; afterwards only today and yesterday can change.
constexpr int firstRecentDays = 9;
constexpr int laterRecentDays = 2;

QString signature(Seconds moment) { return QString::number(moment, 'g', std::numeric_limits<Seconds>::max_digits10); }

// A clock that was set back must not hold the loads up until it has caught up.
bool isDue(Seconds made, Seconds now) { return now - made > slowLoadInterval || now < made; }

} // namespace

void TodayModel::loadFigure() {
    const Seconds day = selected();
    m_loader.once(
        Key::figure, signature(day), onScreen,
        [day, lanes = m_laneKinds, calendar = m_calendar, &clock = m_clock](const Store& store) {
            return Loads::day(store, day, lanes, calendar, clock.now());
        },
        [this, day](Loads::Day loaded) {
            if (day != selected())
                return;
            patchYear(loaded.figure.day);
            const bool newFigure = update(m_figure, std::move(loaded.figure));
            if (update(m_hero, std::move(loaded.row)) || newFigure)
                emit figureChanged();
        });
}

void TodayModel::loadYear() {
    const Seconds now = m_clock.now();
    const Seconds start = m_calendar.startOfYear(selected());
    if (m_year && m_year->start == start && !isDue(m_yearMade, now))
        return;

    m_loader.once(
        Key::year, signature(start), later,
        [start, calendar = m_calendar, &clock = m_clock](const Store& store) {
            return FigureLoader::year(store, start, calendar, clock.now());
        },
        [this, start, now](ScreenYear year) {
            if (start != m_calendar.startOfYear(selected()))
                return;
            m_yearMade = now;
            if (update(m_year, std::move(year)))
                emit yearChanged();
        });
}

// Keeps today's bar of the year as fresh as its figure.
void TodayModel::patchYear(const DayCurve& day) {
    if (!day.live() || !m_year)
        return;

    const int index = m_calendar.daysBetween(m_year->start, day.start);
    if (index >= 0 && index < std::ssize(m_year->screens) && update(m_year->screens[index], day.screens))
        emit yearChanged();
}

void TodayModel::loadDays() {
    const Seconds now = m_clock.now();
    const Seconds last = today();
    const auto curves = [&](int count) {
        return [last, count, calendar = m_calendar, &clock = m_clock](const Store& store) {
            return Loads::curves(store, last, count, calendar, clock.now());
        };
    };

    const int listed = Loads::listedDayCount(m_coverage, last, m_calendar);
    const int recent = std::min(m_days.empty() ? firstRecentDays : laterRecentDays, listed);
    m_loader.once(Key::recent, signature(last), onScreen, curves(recent),
                  [this](std::vector<DayCurve> days) { putRecent(std::move(days)); });

    if (!isDue(m_daysMade, now))
        return;
    m_daysMade = now;
    // Replaces the list whole: what lies before its oldest day has been deleted, or no longer counts.
    m_loader.once(Key::days, signature(last), later, curves(listed), [this](std::vector<DayCurve> days) {
        if (update(m_days, std::move(days)))
            emit daysChanged();
    });
}

void TodayModel::putRecent(std::vector<DayCurve> recent) {
    if (recent.empty())
        return;

    const auto older = std::ranges::find_if(
        m_days, [oldest = recent.back().start](const DayCurve& day) { return day.start < oldest; });
    if (std::equal(m_days.begin(), older, recent.begin(), recent.end()))
        return;

    std::move(older, m_days.end(), std::back_inserter(recent));
    m_days = std::move(recent);
    emit daysChanged();
}

void TodayModel::loadDetail() {
    const Interval shown = detailRange();
    m_loader.once(
        Key::detail, signature(shown.start) + u'-' + signature(shown.end) + u'-' + rawValue(tab()), onScreen,
        [place = m_place, rules = TrackingRules::load(m_store), calendar = m_calendar,
         now = m_clock.now()](const Store& store) { return Loads::period(store, place, rules, calendar, now); },
        [this](Loads::Period period) {
            bool changed = update(m_loadedRange, period.range);
            changed |= update(m_detail, std::move(period.detail));
            changed |= update(m_before, std::move(period.before));
            changed |= update(m_beforeLabel, std::move(period.beforeLabel));
            if (changed)
                emit detailChanged();
        });
}

void TodayModel::loadFindings() {
    if (update(m_needsHistoryAccess, m_store.meta(u"history_import"_s) == u"no_access"_s))
        emit patternsChanged();

    const Seconds now = m_clock.now();
    const Seconds day = today();
    if (!isDue(m_findingsMade, now) && m_findingsMade >= day)
        return;
    m_findingsMade = now;

    const int recorded = truncated((now - m_coverage) / secondsPerDay);
    m_loader.once(
        Key::habits, signature(day), later,
        [day, recorded, tags = SiteTags::current.get(), calendar = m_calendar](const Store& store) {
            return Loads::habits(store, day, recorded, tags, calendar);
        },
        [this](std::vector<TypeReport::Habit> habits) {
            if (update(m_habits, std::move(habits)))
                emit patternsChanged();
        });
    m_loader.once(
        Key::findings, signature(day), later,
        [recorded, calendar = m_calendar, &clock = m_clock](const Store& store) {
            return Loads::patterns(store, recorded, calendar, clock.now());
        },
        [this](Loads::Patterns patterns) { putFindings(std::move(patterns)); });
}

void TodayModel::putFindings(Loads::Patterns patterns) {
    const std::vector<Finding>& found = patterns.findings;
    if (!found.empty() && !std::ranges::equal(found, m_findings, {}, &Finding::id, &Finding::id))
        Telemetry::shared().track(TelemetryEvent::findingsShown(static_cast<int>(found.size())));

    const bool newFindings = update(m_findings, std::move(patterns.findings));
    if (update(m_historyDays, patterns.workdays) || newFindings)
        emit patternsChanged();
}

void TodayModel::loadMonth() {
    if (update(m_loadingMonth, true))
        emit monthChanged();

    const Seconds month = journalMonth();
    m_loader.once(
        Key::month, signature(month), onScreen,
        [month, coverage = m_coverage, lanes = m_laneKinds, calendar = m_calendar, &clock = m_clock](
            const Store& store) { return Loads::month(store, month, coverage, lanes, calendar, clock.now()); },
        [this, month](Loads::Month loaded) {
            if (month != journalMonth())
                return;
            bool changed = update(m_monthRows, std::move(loaded.rows));
            changed |= update(m_chapter, std::move(loaded.chapter));
            changed |= update(m_loadingMonth, false);
            if (changed)
                emit monthChanged();
        });
    m_loader.once(
        Key::monthTypes, signature(month), later,
        [month, tags = SiteTags::current.get(), calendar = m_calendar](const Store& store) {
            return Loads::monthTypes(store, month, tags, calendar);
        },
        [this](Loads::MonthTypes types) {
            if (update(m_monthTypes, std::move(types)))
                emit monthTypesChanged();
        });
}

void TodayModel::loadFocus() {
    const Interval stretch = m_stretch.value();
    m_loader.once(
        Key::focus, signature(stretch.start), onScreen,
        [stretch, rules = TrackingRules::load(m_store)](const Store& store) {
            return Loads::focus(store, stretch, rules);
        },
        [this](Focus focus) {
            // Closing the inspector asks for nothing, so the loader cannot know that this is no longer wanted.
            if (focusStart() == focus.start && update(m_focus, std::move(focus)))
                emit focusChanged();
        });
}

#pragma once

#include "Tessary/main-window-model/Loader.h"
#include "Tessary/main-window-model/loads/DayLoads.h"
#include "Tessary/main-window-model/loads/DetailLoads.h"
#include "Tessary/main-window-model/loads/MonthLoads.h"
#include "Tessary/main-window-model/loads/PatternLoads.h"
#include "core/analysis/figure/ScreenYear.h"
#include "core/records/base/Clock.h"

// The one model behind the main window: where the person is, and what has been loaded for that place. Main thread only.
//
// Navigation takes effect at once; the results follow, and until then the earlier ones stay. A signal is sent only when
// its values really changed, and after all of them are in place, so a refresh that finds nothing new redraws nothing.
class TodayModel : public QObject {
    Q_OBJECT

public:
    using Tab = Place::Tab;
    using Span_ = Place::Range;
    using Lens = Place::Lens;
    using Focus = Loads::Focus;
    using LaneKinds = std::vector<DayRow::LaneKind>;

    // For the render self-test: loads are done when the call that asks for them returns, visible window or not.
    static inline bool& synchronous = Loader::synchronous;
    // For the render self-test: the day pane shows nothing but the stretches.
    static inline bool focusOnly = false;

    static constexpr auto& makeRow = DayRow::load;

    // Selects the landing day and starts loading. It reloads by itself when the privacy rules change.
    explicit TodayModel(Store& store, const Clock& clock = Clock::system());

    Store& store() const { return m_store; }
    const Clock& clock() const { return m_clock; }
    // Taken anew at each reload.
    const Calendar& calendar() const { return m_calendar; }
    // The start of today.
    Seconds today() const { return m_calendar.startOfDay(m_clock.now()); }
    Seconds monthStart(Seconds moment) const { return m_calendar.startOfMonth(moment); }

    // placeChanged
    const Place& place() const { return m_place; }
    Seconds selected() const { return m_place.selected; }
    Tab tab() const { return m_place.tab; }
    Span_ range() const { return m_place.range; }
    Seconds journalMonth() const { return m_place.journalMonth; }
    Interval detailRange() const { return m_place.detailRange(m_calendar); }
    std::optional<Seconds> showingMonth() const { return m_place.showingMonth(m_calendar); }

    // figureChanged
    const std::optional<FigureSet>& figure() const { return m_figure; }
    const std::optional<DayRow>& hero() const { return m_hero; }
    // yearChanged
    const std::optional<ScreenYear>& year() const { return m_year; }
    // daysChanged. Newest first.
    const std::vector<DayCurve>& days() const { return m_days; }

    // detailChanged. `loadedRange` is the period that the detail covers; it follows `detailRange`.
    const std::optional<Detail>& detail() const { return m_detail; }
    Interval loadedRange() const { return m_loadedRange; }
    const std::vector<Detail::TypeTotal>& before() const { return m_before; }
    const QString& beforeLabel() const { return m_beforeLabel; }

    // patternsChanged
    const std::vector<Finding>& findings() const { return m_findings; }
    const std::vector<TypeReport::Habit>& habits() const { return m_habits; }
    int historyDays() const { return m_historyDays; }
    bool needsHistoryAccess() const { return m_needsHistoryAccess; }
    QString patternsTitle() const;

    // monthChanged
    const std::vector<DayRow>& monthRows() const { return m_monthRows; }
    const std::optional<Chapter>& chapter() const { return m_chapter; }
    bool loadingMonth() const { return m_loadingMonth; }
    // monthTypesChanged
    const Loads::MonthTypes& monthTypes() const { return m_monthTypes; }

    // focusChanged. While a stretch is loading, `focus` is absent or still holds the one before.
    std::optional<Seconds> focusStart() const { return m_stretch ? std::optional(m_stretch->start) : std::nullopt; }
    const std::optional<Focus>& focus() const { return m_focus; }
    // typeFocusChanged. The type that a list is asked to open on.
    std::optional<SiteTag> typeFocus() const { return m_typeFocus; }

    // sourcesChanged. `coverage` is the first recorded moment, or the time of the last refresh when there is none.
    const LaneKinds& laneKinds() const { return m_laneKinds; }
    Seconds coverage() const { return m_coverage; }
    QString deviceLabel() const;

    // A day after today, a month without records and the lens in use are refused silently.
    void select(Seconds day);
    void step(int days);
    void stepMonth(int months);
    bool canStepMonth(int months) const;
    // Without a month: the one last shown, or else the current one.
    void openJournal(std::optional<Seconds> month = {});
    // In the list on screen, or else on the month tab.
    void showMonth(Seconds month);
    // The applications of the week that begins then, for the weekly letter.
    void showWeek(Seconds weekStart);
    void look(Lens lens);
    void setTab(Tab tab);
    void setRange(Span_ range);
    void setTypeFocus(std::optional<SiteTag> tag);
    // Opens the inspector on the stretch, or closes it if it is open there.
    void toggleFocus(const Detail::Stretch& stretch);
    // Back to the landing day, for a window that is opened again.
    void reopen();

    // `changed` says that records or rules have changed, so that the slow loads may not wait for their turn.
    void reload(bool changed);
    // For the window's minute timer: reloads while today is on screen, and otherwise only once today is another day.
    void tick();

    // Whether the window can be seen. While it cannot, reloads are only noted in `missed` (with whether any of them had
    // `changed`), and becoming active makes up for them with one.
    bool active() const { return m_active; }
    void setActive(bool active);
    std::optional<bool> missed() const { return m_missed; }

    // Some load is still to be applied.
    bool loading() const { return m_loader.busy(); }

signals:
    // Those of the four that apply, then `placeChanged` once.
    void selectedChanged();
    void rangeChanged();
    void journalMonthChanged();
    void tabChanged();
    void placeChanged();

    void figureChanged();
    void yearChanged();
    void daysChanged();
    void detailChanged();
    void patternsChanged();
    void monthChanged();
    void monthTypesChanged();
    void focusChanged();
    void typeFocusChanged();
    void sourcesChanged();
    // No longer `loading`.
    void settled();

private:
    // Sets the value and tells whether that changed it.
    template <class Value>
    static bool update(Value& value, std::type_identity_t<Value> newValue) {
        if (value == newValue)
            return false;
        value = std::move(newValue);
        return true;
    }

    void moveTo(const Place& place);
    void switchTo(const Place& place);
    void showMonthList(Tab tab, Seconds month);
    void closeFocus();
    void forgetDay();
    void forgetMonth();
    bool followClock();

    void readSources();
    void loadFigure();
    void loadYear();
    void patchYear(const DayCurve& day);
    void loadDays();
    void putRecent(std::vector<DayCurve> recent);
    void loadDetail();
    void loadFindings();
    void putFindings(Loads::Patterns patterns);
    void loadMonth();
    void loadFocus();

    Store& m_store;
    const Clock& m_clock;
    Calendar m_calendar;

    Place m_place;
    // The one that the inspector is open on.
    std::optional<Interval> m_stretch;
    std::optional<SiteTag> m_typeFocus;
    bool m_active = true;
    std::optional<bool> m_missed;

    LaneKinds m_laneKinds{std::nullopt};
    Seconds m_coverage = std::numeric_limits<Seconds>::infinity();
    std::optional<FigureSet> m_figure;
    std::optional<DayRow> m_hero;
    std::optional<ScreenYear> m_year;
    std::vector<DayCurve> m_days;
    std::optional<Detail> m_detail;
    Interval m_loadedRange;
    std::vector<Detail::TypeTotal> m_before;
    QString m_beforeLabel;
    std::vector<Finding> m_findings;
    std::vector<TypeReport::Habit> m_habits;
    int m_historyDays = 0;
    bool m_needsHistoryAccess = false;
    std::vector<DayRow> m_monthRows;
    std::optional<Chapter> m_chapter;
    bool m_loadingMonth = false;
    Loads::MonthTypes m_monthTypes;
    std::optional<Focus> m_focus;

    // The start of the day on which the last reload ran.
    Seconds m_reloadDay = 0;
    // When the slow loads were last asked for.
    Seconds m_yearMade = 0;
    Seconds m_daysMade = 0;
    Seconds m_findingsMade = 0;

    Loader m_loader;
};

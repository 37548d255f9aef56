#include "tests/Tessary/main-window-model/ModelFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LandingTest = ModelFixture;

TEST_F(LandingTest, IsYesterdayWhileThereIsLittleToSeeOfToday) {
    const auto landingAt = [&](int hour, int minute) {
        return Loads::landing(store, berlin(), on(6, 18, hour, minute));
    };
    EXPECT_EQ(landingAt(9, 0), on(6, 18)) << "no records";
    record({editing(on(6, 18, 6), 3600)});
    EXPECT_EQ(landingAt(9, 0), on(6, 18)) << "nothing before today";

    record({editing(on(6, 10, 9), 60)});
    EXPECT_EQ(landingAt(14, 0), on(6, 17)) << "one hour";
    record({editing(on(6, 18, 8), 3600)});
    EXPECT_EQ(landingAt(11, 59), on(6, 17)) << "two hours, but still morning";
    EXPECT_EQ(landingAt(12, 0), on(6, 18));
}

TEST_F(LandingTest, CountsTheWholeOfADayWithAnHourMore) {
    // The clocks go back on 26 October: its last hour begins 24 hours after midnight.
    record({editing(on(10, 20, 9), 60), editing(on(10, 26, 21, 30), 2 * 3600)});
    EXPECT_EQ(Loads::landing(store, berlin(), on(10, 26, 23, 45)), on(10, 26));
}

// Opens on 18 June, with records since 20 April.
struct NavigationTest : ModelFixture {
    void SetUp() override {
        record({editing(on(4, 20, 9), 3600), editing(on(6, 17, 9), 3600), editing(on(6, 18, 9), 3 * 3600)});
        open();
    }

    const Seconds today = on(6, 18);
};

TEST_F(NavigationTest, RefusedMovesChangeLoadAndSendNothing) {
    const Place before = model->place();
    model->select(on(6, 19));
    model->select(std::nan(""));
    model->step(1);
    model->look(Lens::overview);
    model->setTab(Tab::day);
    model->setRange(Range::day);

    EXPECT_EQ(model->place(), before);
    EXPECT_FALSE(model->loading());
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(NavigationTest, SelectingShowsOneDayAndSteppingKeepsThePeriod) {
    model->setTab(Tab::apps);
    model->setRange(Range::week);
    model->step(-400);
    EXPECT_EQ(model->place(), (Place{berlinTime(2024, 5, 14), Tab::apps, Range::week}));
    EXPECT_THAT(events(), IsEmpty());

    model->select(on(6, 2));
    EXPECT_EQ(model->place(), (Place{on(6, 2), Tab::apps, Range::day}));
    for (const Tab tab : {Tab::patterns, Tab::month}) {
        model->setTab(tab);
        model->select(on(6, 3));
        EXPECT_EQ(model->tab(), Tab::day);
    }
    EXPECT_THAT(events(), ElementsAre("tab_open today", "tab_open today", "tab_open today"));
}

TEST_F(NavigationTest, MonthsAreSteppedOnlyWithinTheRecords) {
    model->openJournal();
    model->stepMonth(1);
    EXPECT_EQ(model->place(), (Place{today, Tab::month, Range::day, on(6, 1)}));

    for (int steps = 0; steps < 3; ++steps)
        model->stepMonth(-1);
    model->setTab(Tab::day);
    model->openJournal();
    EXPECT_EQ(model->place(), (Place{today, Tab::month, Range::day, on(4, 1)}));
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(NavigationTest, LensesKeepThePeriodThatIsOnScreen) {
    struct Case {
        Place from;
        Lens lens;
        Place to;
    };
    const Seconds day = on(5, 7);
    const Seconds april = on(4, 1);
    const Case cases[] = {
        {{day, Tab::month, Range::day, april}, Lens::apps, {on(4, 30), Tab::apps, Range::month, april}},
        {{day, Tab::month, Range::day, on(6, 1)}, Lens::devices, {today, Tab::devices, Range::month, on(6, 1)}},
        {{day, Tab::websites, Range::month, april}, Lens::overview, {day, Tab::month, Range::month, on(5, 1)}},
        {{day, Tab::websites, Range::week, april}, Lens::overview, {day, Tab::day, Range::week, april}},
        {{day, Tab::timeline, Range::month, april}, Lens::overview, {day, Tab::day, Range::month, april}},
        {{day, Tab::apps, Range::week, april}, Lens::websites, {day, Tab::websites, Range::week, april}},
        {{day, Tab::patterns, Range::month, april}, Lens::apps, {day, Tab::apps, Range::day, april}},
        {{day, Tab::apps, Range::week, april}, Lens::apps, {day, Tab::apps, Range::week, april}},
        {{day, Tab::month, Range::day, april}, Lens::overview, {day, Tab::month, Range::day, april}},
    };
    for (const auto& [from, lens, to] : cases) {
        SCOPED_TRACE(testing::PrintToString(from));
        model->select(from.selected);
        model->openJournal(from.journalMonth);
        model->setTab(from.tab);
        model->setRange(from.range);
        settle();
        events();

        model->look(lens);
        settle();
        EXPECT_EQ(model->place(), to);
        EXPECT_EQ(model->loadedRange(), model->detailRange());
        EXPECT_EQ(events(), to == from ? QStringList() : QStringList("tab_open " + rawValue(to.tab)));
    }
}

TEST_F(NavigationTest, AMonthIsShownInTheListOnScreenOrElseOnItsTab) {
    model->setTab(Tab::timeline);
    model->showMonth(on(4, 1));
    EXPECT_EQ(model->place(), (Place{today, Tab::month, Range::day, on(4, 1)}));

    model->setTab(Tab::devices);
    model->showMonth(on(5, 1));
    EXPECT_EQ(model->place(), (Place{on(5, 31), Tab::devices, Range::month, on(4, 1)}));
    EXPECT_EQ(model->showingMonth(), on(5, 1));
    EXPECT_EQ(model->detailRange(), (Interval{on(5, 1), on(6, 1)}));
    EXPECT_THAT(events(), ElementsAre("tab_open month", "tab_open month"));
}

TEST_F(NavigationTest, AWeekIsSevenWholeDaysAcrossAClockChange) {
    model->showWeek(on(3, 30));
    EXPECT_EQ(model->place(), (Place{on(4, 5), Tab::apps, Range::week}));
    EXPECT_EQ(model->detailRange(), (Interval{on(3, 30), on(4, 6)}));
}

TEST_F(NavigationTest, AMoveIsAnnouncedOnceAndWhole) {
    model->openJournal(on(5, 1));
    std::vector<Place> seen;
    for (const auto signal :
         {&TodayModel::selectedChanged, &TodayModel::journalMonthChanged, &TodayModel::placeChanged})
        QObject::connect(&*model, signal, [&] { seen.push_back(model->place()); });

    model->look(Lens::apps);
    const Place arrived{on(5, 31), Tab::apps, Range::month, on(5, 1)};
    EXPECT_THAT(seen, ElementsAre(arrived, arrived));
}

TEST_F(NavigationTest, ReopeningReturnsToTheLandingDayAndNeverShowsAnotherInItsPlace) {
    model->toggleFocus(model->detail()->stretches.at(0));
    model->setTypeFocus(SiteTag::work);
    model->look(Lens::apps);
    model->setRange(Range::week);
    settle();
    model->reopen();
    EXPECT_EQ(model->place(), Place{today});
    EXPECT_FALSE(model->focus() || model->focusStart() || model->typeFocus());
    EXPECT_TRUE(model->figure() && model->hero() && model->detail());

    model->step(-1);
    settle();
    model->reopen();
    EXPECT_FALSE(model->figure() || model->hero() || model->detail());
    settle();
    EXPECT_EQ(model->hero().value().id, today);
}

TEST_F(NavigationTest, ReopeningAfterAJourneyTakesTheDaysOfTheNewZone) {
    const Calendar tokyo(QTimeZone("Asia/Tokyo"));
    clock.setCalendar(tokyo);
    model->reopen();
    settle();

    EXPECT_EQ(model->selected(), tokyo.instant(QDate(2025, 6, 18)));
    EXPECT_EQ(model->days().size(), 60U);
    for (const DayCurve& day : model->days())
        EXPECT_EQ(day.start, tokyo.startOfDay(day.start));
}

} // namespace

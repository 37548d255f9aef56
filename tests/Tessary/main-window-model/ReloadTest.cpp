#include "core/records/base/NotificationCenter.h"
#include "core/records/privacy/TrackingRules.h"
#include "tests/Tessary/main-window-model/ModelFixture.h"
#include "tests/support/generator/RecordGenerator.h"

#include <QScopedValueRollback>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Opens on 18 June, with records since 19 May.
struct ReloadTest : ModelFixture {
    void SetUp() override {
        record({editing(on(5, 19, 9), 3600), editing(on(6, 18, 9), 3 * 3600)});
        open();
    }

    Seconds listed(Seconds day) const { return model->days().at(berlin().daysBetween(day, clock.now())).screens; }
    Seconds inYear(Seconds day) const { return model->year().value().screens.at(berlin().daysBetween(on(1, 1), day)); }

    // Which of the slow loads know of an hour recorded on 10 June.
    std::vector<bool> knowOfTenth() const {
        return {listed(on(6, 10)) == 3600, inYear(on(6, 10)) == 3600, model->historyDays() == 2};
    }
};

TEST_F(ReloadTest, OpeningLoadsTheDayItsYearAndEveryDaySinceTheFirstRecord) {
    EXPECT_EQ(model->figure().value().day.screens, 3 * 3600);
    EXPECT_EQ(model->figure()->history.size(), 28U);
    EXPECT_TRUE(model->hero().value().isToday);
    EXPECT_EQ(model->detail().value().total, 3 * 3600);
    EXPECT_EQ(inYear(on(5, 19)), 3600);
    ASSERT_EQ(model->days().size(), 31U);
    EXPECT_EQ(model->days().front().start, on(6, 18));
    EXPECT_EQ(model->days().back().start, on(5, 19));
}

TEST_F(ReloadTest, TodayIsAlwaysFreshWhileOlderDaysWaitTenMinutes) {
    record({editing(on(6, 10, 9), 3600), editing(on(6, 18, 14), 600)});
    clock.advance(600);
    reload(false);
    EXPECT_EQ(listed(on(6, 18)), 3 * 3600 + 600);
    EXPECT_EQ(inYear(on(6, 18)), 3 * 3600 + 600);
    EXPECT_EQ(model->days().size(), 31U);
    EXPECT_THAT(knowOfTenth(), ElementsAre(false, false, false));

    clock.advance(1);
    reload(false);
    EXPECT_THAT(knowOfTenth(), ElementsAre(true, true, true));
}

TEST_F(ReloadTest, SlowLoadsDoNotWaitForAClockThatWasSetBack) {
    record({editing(on(6, 10, 9), 3600)});
    clock.advance(-3600);
    reload(false);
    EXPECT_THAT(knowOfTenth(), ElementsAre(true, true, true));
}

TEST_F(ReloadTest, MidnightAddsADayAndRenewsThePatterns) {
    clock.set(on(6, 18, 23, 58));
    reload(false);
    record({editing(on(6, 10, 9), 3600)});
    clock.set(on(6, 19, 0, 3));
    reload(false);

    ASSERT_EQ(model->days().size(), 32U);
    EXPECT_EQ(model->days()[0].start, on(6, 19));
    EXPECT_FALSE(model->days()[1].live());
    EXPECT_EQ(model->historyDays(), 2) << "the 10th and the 18th";
}

TEST_F(ReloadTest, AHiddenWindowMakesUpForItsReloadsWithOne) {
    record({editing(on(6, 10, 9), 3600)});
    model->setActive(false);
    model->setActive(true);
    model->setActive(false);
    model->reload(true);
    model->reload(false);
    EXPECT_FALSE(model->loading());
    EXPECT_EQ(model->missed(), true);

    model->setActive(true);
    settle();
    EXPECT_EQ(model->missed(), std::nullopt);
    EXPECT_THAT(knowOfTenth(), ElementsAre(true, true, true));
}

TEST_F(ReloadTest, DaysDeletedWhileTheWindowWasClosedDoNotComeBackWithIt) {
    model->setActive(false);
    ASSERT_TRUE(store.deleteAllRecords());
    model->reload(true);
    model->reopen();
    settle();

    EXPECT_EQ(model->coverage(), clock.now());
    EXPECT_EQ(model->days().size(), 1U);
    EXPECT_EQ(inYear(on(5, 19)), 0);
}

TEST_F(ReloadTest, TheMinuteRefreshesTodayAndOtherPlacesOnlyWhenTheDayTurns) {
    const auto tickLoads = [this] {
        settle();
        model->tick();
        return model->loading();
    };
    EXPECT_TRUE(tickLoads());
    model->openJournal();
    EXPECT_FALSE(tickLoads());
    model->select(on(6, 17));
    EXPECT_FALSE(tickLoads());

    model->select(on(6, 18));
    clock.set(on(6, 19, 0, 1));
    EXPECT_TRUE(tickLoads());
    EXPECT_FALSE(tickLoads());
    EXPECT_EQ(model->hero()->label, "Yesterday");
    EXPECT_EQ(model->days().front().start, on(6, 19));
}

TEST_F(ReloadTest, AnOpenWindowKeepsItsDatesInAnotherZoneButNeverShowsTheFuture) {
    const Calendar tokyo(QTimeZone("Asia/Tokyo"));
    model->select(on(5, 19));
    model->openJournal(on(5, 1));
    settle();
    clock.setCalendar(tokyo);
    model->tick();
    settle();
    EXPECT_EQ(model->journalMonth(), tokyo.instant(QDate(2025, 5, 1)));
    for (const Seconds start :
         {model->selected(), model->hero().value().id, model->loadedRange().start, model->days().back().start,
          model->monthRows().at(0).id, model->monthTypes().begin()->first})
        EXPECT_EQ(start, tokyo.instant(QDate(2025, 5, 19)));
    EXPECT_EQ(model->year().value().start, tokyo.instant(QDate(2025, 1, 1)));

    const Calendar honolulu(QTimeZone("Pacific/Honolulu"));
    clock.set(on(6, 18, 20));
    model->select(model->today());
    clock.setCalendar(honolulu);
    model->tick();
    EXPECT_EQ(model->selected(), honolulu.instant(QDate(2025, 6, 18))) << "it was the 19th in Tokyo";
}

TEST_F(ReloadTest, ARefreshAnnouncesOnlyWhatChanged) {
    QStringList announced;
    const std::pair<void (TodayModel::*)(), const char*> watched[] = {
        {&TodayModel::placeChanged, "place"},    {&TodayModel::figureChanged, "figure"},
        {&TodayModel::yearChanged, "year"},      {&TodayModel::daysChanged, "days"},
        {&TodayModel::detailChanged, "detail"},  {&TodayModel::patternsChanged, "patterns"},
        {&TodayModel::sourcesChanged, "sources"}};
    for (const auto& each : watched)
        QObject::connect(&*model, each.first, [&] { announced << each.second; });

    reload(true);
    EXPECT_THAT(announced, IsEmpty());

    ASSERT_TRUE(store.setMeta("history_import", "no_access"));
    record({editing(on(6, 18, 14), 600)});
    reload(false);
    EXPECT_THAT(announced, testing::UnorderedElementsAre("figure", "year", "days", "detail", "patterns"));
    EXPECT_TRUE(model->needsHistoryAccess());
}

TEST_F(ReloadTest, OnlyTheLastDayOfQuickStepsIsEverShown) {
    std::vector<Seconds> shown;
    QObject::connect(&*model, &TodayModel::figureChanged, [&] { shown.push_back(model->hero()->id); });
    for (int steps = 0; steps < 30; ++steps)
        model->step(-1);
    settle();

    EXPECT_THAT(shown, ElementsAre(on(5, 19)));
    EXPECT_EQ(model->detail()->total, 3600);
}

TEST_F(ReloadTest, TheYearFollowsTheSelectedDay) {
    model->step(-200);
    model->step(200);
    settle();
    EXPECT_EQ(model->year()->start, on(1, 1));

    model->step(-200);
    settle();
    EXPECT_EQ(model->year()->start, berlinTime(2024, 1, 1));
}

TEST_F(ReloadTest, SynchronousModeLoadsAtOnceEvenWhileHidden) {
    const QScopedValueRollback synchronous(TodayModel::synchronous, true);
    model->setActive(false);
    model->select(on(5, 19));
    EXPECT_EQ(model->hero()->id, on(5, 19));
}

TEST_F(ReloadTest, LanesAndTheLensNameFollowTheDevicesThatCount) {
    using enum Device::Kind;
    EXPECT_EQ(model->deviceLabel(), "iPhone");
    for (const Device::Kind kind : {watch, mac, iPad, iPhone})
        ASSERT_TRUE(store.replaceDeviceSpans({.id = rawValue(kind), .kind = kind}, 0, {}, 0));
    EXPECT_EQ(model->deviceLabel(), "Other Devices");

    ASSERT_TRUE(store.setDeviceIncluded("iPhone", false));
    reload(true);
    EXPECT_THAT(model->laneKinds(), ElementsAre(std::nullopt, iPad, mac));
    EXPECT_EQ(model->hero()->lanes.size(), 3U);
    EXPECT_EQ(model->deviceLabel(), "iPad");
}

// A visit on the 17th that is hidden while it is on screen.
struct HidingTest : ModelFixture {
    void SetUp() override {
        record({browsing(on(6, 17, 9), 2 * 3600, "secret.example")});
        open();
        model->openJournal();
        settle();
        ASSERT_EQ(model->chapter().value().apps.at(0).name, "secret.example");
    }

    void hideSite() {
        const TrackingRules rules{.hiddenSites = {"secret.example"}};
        ASSERT_TRUE(rules.save(store) && store.redact(rules));
        emit NotificationCenter::shared().VelmoraRulesChanged();
        settle();
    }
};

TEST_F(HidingTest, TheMonthOnScreenFollows) {
    hideSite();
    EXPECT_EQ(model->chapter().value().apps.at(0).name, "Google Chrome");
    EXPECT_EQ(model->monthTypes().at(on(6, 17)).at(0).tag, SiteTag::browser);
}

TEST_F(HidingTest, AnOpenStretchFollowsAndAMonthOutOfSightIsDropped) {
    model->setTab(Tab::timeline);
    model->toggleFocus(model->detail()->stretches.at(0));
    settle();
    ASSERT_EQ(model->focus().value().spans.at(0).domain, "secret.example");

    hideSite();
    EXPECT_EQ(model->focus().value().spans.at(0).domain, std::nullopt);
    EXPECT_FALSE(model->chapter());
}

TEST_F(HidingTest, AClosedWindowDoesNotOpenOnWhatWasHiddenMeanwhile) {
    model->setActive(false);
    hideSite();
    model->reopen();
    EXPECT_FALSE(model->detail() || model->chapter());
    settle();
    EXPECT_THAT(model->detail().value().sites, IsEmpty());
}

TEST(ListedDays, RunFromTheFirstRecordToTodayWithinALimit) {
    const Seconds today = berlinTime(2025, 4, 2);
    EXPECT_EQ(Loads::listedDayCount(today + 9 * 3600, today, berlin()), 1);
    EXPECT_EQ(Loads::listedDayCount(today + 9 * 86400, today, berlin()), 1);
    EXPECT_EQ(Loads::listedDayCount(berlinTime(2025, 3, 28, 23, 30), today, berlin()), 6) << "across a clock change";
    EXPECT_EQ(Loads::listedDayCount(-1e300, today, berlin()), 400);
}

using PatternsTest = ModelFixture;

TEST_F(PatternsTest, TheTitleCountsDaysThenWeeksThenMonths) {
    const std::map<int, QString> titles{{0, "What 0 days of your days say"},   {1, "What 1 day of your days says"},
                                        {13, "What 13 days of your days say"}, {14, "What 2 weeks of your days say"},
                                        {59, "What 8 weeks of your days say"}, {60, "What 2 months of your days say"}};
    record({editing(on(1, 1, 9), 1)});
    open();
    for (const auto& [days, title] : titles) {
        for (int back = model->historyDays() + 1; back <= days; ++back)
            record({editing(berlin().addDays(on(6, 18, 9), -back), 3 * 3600)});
        reload(true);
        EXPECT_EQ(model->patternsTitle(), title);
    }
}

TEST_F(PatternsTest, FindingsAreCountedWhenTheyAreNewAndHabitsLeaveOutToday) {
    ASSERT_TRUE(RecordGenerator(berlin()).fill(store, 40, clock.now()));
    open();
    ASSERT_THAT(model->findings(), testing::Not(IsEmpty()));
    EXPECT_THAT(events(), ElementsAre(u"findings_shown %1"_s.arg(std::min(model->findings().size(), 3UL))));
    const std::vector<TypeReport::Habit> habits = model->habits();
    EXPECT_EQ(habits.at(0).days, 28);

    record({editing(on(6, 18, 4), 3600)});
    reload(true);
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(model->habits(), habits);
}

TEST_F(PatternsTest, QuittingInTheMiddleOfEveryLoadIsSafe) {
    ASSERT_TRUE(RecordGenerator(berlin()).fill(store, 5, clock.now()));
    for (int milliseconds = 0; milliseconds < 20; milliseconds += 4) {
        model.emplace(store, clock);
        model->openJournal();
        model->reload(true);
        QTest::qWait(milliseconds);
        model.reset();
    }
    open();
    EXPECT_EQ(model->days().size(), 5U);
}

} // namespace

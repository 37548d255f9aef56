#include "core/analysis/day/Ledger.h"

#include "core/analysis/day/DayRow.h"
#include "core/records/privacy/TrackingRules.h"
#include "tests/core/analysis/Fixtures.h"
#include "tests/support/TemporaryStore.h"

using namespace testing;
using enum Device::Kind;

namespace {

const QString phone = u"phone"_s;
const QString laptop = u"laptop"_s;

Ledger ledgerOf(const std::vector<Span>& here, const std::vector<Span>& elsewhere = {}, int top = 5) {
    return Ledger::compute({.to = 1000,
                            .mac = here,
                            .devices = elsewhere,
                            .kinds = {{phone, iPhone}, {laptop, mac}},
                            .lateUntil = 1500,
                            .top = top});
}

} // namespace

TEST(Ledger, UnionsMergeWhatTouches) {
    EXPECT_EQ(Ledger::unionOf({{30, 40}, {5, 5}, {10, 20}, {0, 10}, {32, 35}, {9, 3}, {NAN, 50}, {25, 31}}),
              (Intervals{{0, 20}, {25, 40}}));
    EXPECT_EQ(Ledger::overlap({{0, 20}, {25, 40}}, {{-5, 2}, {10, 30}, {40, 50}}), 17);
}

TEST(Ledger, GivesEachSecondToSleepThenScreensThenMoving) {
    const std::vector here{inApp(code, -50, 200), idle(inApp(code, 200, 900))};
    const std::vector elsewhere{onDevice(phone, inApp(slack, 150, 300)),
                                onDevice(u"stranger"_s, inApp(slack, 600, 700)),
                                onDevice(laptop, inApp(code, 1100, 1200))};
    const std::vector<BodyDay::Stage> sleep{{-500, 80, u"core"_s}, {80, 100, u"awake"_s}};
    const std::vector<BodyDay::Workout> workouts{{50, 400}, {950, 2000}};
    const Ledger ledger = Ledger::compute({.to = 1000,
                                           .mac = here,
                                           .devices = elsewhere,
                                           .kinds = {{phone, iPhone}, {laptop, mac}},
                                           .sleep = sleep,
                                           .workouts = workouts});
    EXPECT_EQ(ledger.asleep, 100);
    EXPECT_EQ(ledger.mac, 200);
    EXPECT_THAT(ledger.byDevice, ElementsAre(Pair(iPhone, 150), Pair(mac, 0)));
    EXPECT_EQ(ledger.screens, 200);
    EXPECT_EQ(ledger.moving, 150);
    EXPECT_EQ(ledger.offScreen(), 550);
}

TEST(Ledger, TopApplicationsJoinComputersButNotPhones) {
    const std::vector<Span> here{inApp(code, 0, 100), onSite(u"a.example"_s, 100, 190), {.start = 990, .end = 5000}};
    const std::vector elsewhere{onDevice(laptop, inApp(code, 0, 50)), onDevice(phone, inApp(code, 0, 70)),
                                onDevice(phone, {.start = 70, .end = 90, .bundleID = u"com.apple.Bridge"_s})};
    using Use = Ledger::AppUse;
    EXPECT_THAT(ledgerOf(here, elsewhere).topApps,
                ElementsAre(Use{u"VSCode"_s, mac, 150}, Use{u"a.example"_s, {}, 90}, Use{u"VSCode"_s, iPhone, 70},
                            Use{u"Watch"_s, iPhone, 20}, Use{u"?"_s, {}, 10}));
    EXPECT_THAT(ledgerOf(here, elsewhere, 2).topApps, SizeIs(2));
}

TEST(Ledger, ANameWithABarStaysWhole) {
    const Ledger ledger = ledgerOf({{.end = 60, .app = u"Mail | Work"_s}, {.end = 30, .app = u"Mail | Home"_s}});
    EXPECT_THAT(each(ledger.topApps, &Ledger::AppUse::name), ElementsAre("Mail | Work", "Mail | Home"));
}

TEST(Ledger, FirstAndLastScreenIgnoreGlances) {
    const Ledger ledger =
        ledgerOf({inApp(code, -10, 90), inApp(code, 100, 129.9), inApp(code, 200, 230)},
                 {onDevice(phone, inApp(slack, 1400, 1700)), onDevice(laptop, inApp(slack, 1500, 1900))});
    ASSERT_TRUE(ledger.firstScreen && ledger.lastScreen);
    EXPECT_THAT(*ledger.firstScreen, FieldsAre(200, std::nullopt));
    EXPECT_THAT(*ledger.lastScreen, FieldsAre(1500, iPhone));
    EXPECT_FALSE(ledgerOf({inApp(code, 100, 129)}).lastScreen);
}

TEST(Ledger, LoadsFromTheFirstRecordUntilNow) {
    TemporaryStore store;
    const auto load = [&](int day, Seconds now) {
        return Ledger::load(store, june(day), june(day + 1), now, berlin());
    };
    EXPECT_EQ(load(18, june(18, 14)), Ledger());

    ASSERT_TRUE(store.insertSpans({inApp(code, june(18, 9), june(18, 10)), inApp(code, june(18, 23), june(19, 6))}));
    EXPECT_EQ(load(17, june(20)), Ledger());
    EXPECT_EQ(load(19, june(18, 14)), Ledger());
    EXPECT_EQ(load(18, june(18, 14)).span, 18000);
    EXPECT_EQ(load(18, june(20)).screens, 7200);
    EXPECT_EQ(load(18, june(20)).lastScreen.value().t, june(19, 5));
    EXPECT_EQ(load(18, june(19, 1.5)).lastScreen.value().t, june(19, 1.5));
    EXPECT_EQ(load(19, june(20)).firstScreen.value().t, june(19));
}

TEST(DayRow, IsNamedByItsDistanceFromToday) {
    TemporaryStore store;
    // Just after the day of 25 hours.
    const auto row = [&](int day) {
        return DayRow::load(store, berlinTime(2025, 10, day), {}, berlin(), berlinTime(2025, 10, 27, 0, 1));
    };
    const std::vector rows{row(25), row(26), row(27), row(28)};
    EXPECT_THAT(each(rows, &DayRow::label), ElementsAre("Sat", "Yesterday", "Today", "Tue"));
    EXPECT_THAT(each(rows, &DayRow::isToday), ElementsAre(false, false, true, false));
}

TEST(DayRow, GathersEveryDeviceOfTheDay) {
    TemporaryStore store;
    const QString game = u"org.example.Game"_s;
    const BodyDay body{.day = u"2025-06-18"_s,
                       .stages = {{june(17, 23), june(18, 7), u"core"_s}},
                       .activity = BodyDay::Activity{.workouts = {{june(18, 7), june(18, 8)}}}};
    ASSERT_TRUE(store.upsertBody(body, 0));
    ASSERT_TRUE(store.insertSpans({inApp(code, june(17, 9), june(17, 10)), inApp(code, june(18, 13), june(19, 1))}));
    ASSERT_TRUE(store.replaceDeviceSpans({phone, iPhone}, 0, {inApp(game, june(18, 8), june(18, 8) + 20)}, 0));
    ASSERT_TRUE(store.replaceDeviceSpans({u"pad"_s, iPad}, 0, {inApp(slack, june(18, 9), june(18, 10))}, 0));
    ASSERT_TRUE(TrackingRules{.hiddenApps = {game}}.save(store));

    const Seconds now = june(18, 14);
    const DayRow row = DayRow::load(store, june(18), {iPhone, std::nullopt}, berlin(), now);
    EXPECT_EQ(row.screens, (Intervals{{june(18, 9), june(18, 10)}, {june(18, 13), now}}));
    EXPECT_THAT(row.lanes,
                ElementsAre(DayRow::Lane{iPhone, {{june(18, 8), june(18, 8) + 20, Category::other, u"Game"_s}}},
                            DayRow::Lane{{}, {{june(18, 13), june(19), Category::deep, u"VSCode"_s}}}));
    EXPECT_THAT(row.sleep, ElementsAre(BodyDay::Stage{june(18), june(18, 7), u"core"_s}));
    EXPECT_EQ(row.metrics.firstActive, june(18, 13));
    EXPECT_EQ(row.body, body);
    EXPECT_EQ(row.ledger.moving, 3600);
    EXPECT_EQ(row.ledger, Ledger::load(store, june(18), june(19), now, berlin()));
}

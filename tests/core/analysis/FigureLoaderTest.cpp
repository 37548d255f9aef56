#include "core/analysis/figure/FigureLoader.h"

#include "core/records/privacy/TrackingRules.h"
#include "tests/core/analysis/Fixtures.h"
#include "tests/support/TemporaryStore.h"

using namespace testing;
using FigureLoader::Window;

namespace {

class FigureLoaderTest : public Test {
protected:
    void usePhone(const std::vector<Span>& spans) { ASSERT_TRUE(store.replaceDeviceSpans({u"phone"_s}, 0, spans, 0)); }

    void sleep(int day, Seconds asleep, std::vector<BodyDay::Stage> stages = {}) {
        ASSERT_TRUE(
            store.upsertBody({.day = BodyDay::key(june(day), berlin()), .asleep = asleep, .stages = stages}, 0));
    }

    // Ends with the 18th.
    Window window(int count, Seconds now = june(20)) const { return {store, june(18), count, berlin(), now}; }

    TemporaryStore store;
};

} // namespace

TEST_F(FigureLoaderTest, CutsSpansAtMidnightAndAtNow) {
    EXPECT_EQ(window(2).cover, june(18));
    ASSERT_TRUE(
        store.insertSpans({inApp(code, june(17, 23.5), june(18, 0.5)), idle(inApp(code, june(18, 1), june(18, 2))),
                           inApp(slack, june(18, 13), june(18, 15))}));
    const Window days = window(2, june(18, 14));
    EXPECT_THAT(days.edges, ElementsAre(june(17), june(18), june(19)));
    EXPECT_THAT(days.perDay, ElementsAre(ElementsAre(inApp(code, june(17, 23.5), june(18))),
                                         ElementsAre(inApp(code, june(18), june(18, 0.5)),
                                                     inApp(slack, june(18, 13), june(18, 14)))));
    EXPECT_THAT(each(days.curves, &DayCurve::until), ElementsAre(24, 14));
    EXPECT_THAT(each(days.curves, &DayCurve::screens), ElementsAre(1800, 5400));
    EXPECT_EQ(FigureLoader::days(store, june(18), 2, berlin(), june(18, 14)), days.curves);
}

TEST_F(FigureLoaderTest, LayersShareABinByTheirTimeUnderTodaysRules) {
    const QString game = u"org.example.Game"_s;
    ASSERT_TRUE(TrackingRules{.hiddenApps = {game}}.save(store));
    ASSERT_TRUE(store.insertSpans({onSite(u"claude.ai"_s, june(18), june(18) + 300),
                                   onSite(u"reddit.com"_s, june(18) + 300, june(18) + 600, u"/"_s, u"nsfw"_s)}));
    usePhone({inApp(slack, june(18), june(18) + 600), inApp(game, june(18, 1), june(18, 2)),
              inApp(u"com.apple.springboard"_s, june(18, 2), june(18, 3))});

    const DayCurve curve = window(1).curves.at(0);
    EXPECT_EQ(curve.screens, 600);
    EXPECT_THAT(each(curve.layers, [](const Levels& layer) { return layer[0]; }), ElementsAre(0.5, 0.25, 0.25));
}

TEST_F(FigureLoaderTest, SleepBridgesTenMinutesAndTakesTheNextNightsBeginning) {
    const QString core = u"core"_s;
    sleep(18, 20000,
          {{june(17, 23), june(18, 3), core},
           {june(18, 3) + 600, june(18, 4), core},
           {june(18, 4), june(18, 4.25), u"awake"_s},
           {june(18, 4.25), june(18, 7), core}});
    sleep(19, 30000, {{june(18, 22.5), june(19, 7), core}});

    const Window day = window(1);
    EXPECT_THAT(day.curves[0].sleep, ElementsAre(HourRange{0, 4}, HourRange{4.25, 7}, HourRange{22.5, 24}));
    EXPECT_TRUE(day.curves[0].sleeping(7));
    EXPECT_FALSE(day.curves[0].sleeping(4.1));
    EXPECT_EQ(day.curves[0].asleep, 20000);
    EXPECT_THAT(day.bodies.keys(), ElementsAre("2025-06-18"));
    EXPECT_EQ(day.figure(0, 1).body.value().asleep, 20000);
}

TEST_F(FigureLoaderTest, TheUsualDayIsOfTheKnownDaysUpToTheSameTime) {
    ASSERT_TRUE(
        store.insertSpans({inApp(code, june(3, 0), june(3, 20)), inApp(code, june(4, 13), june(4, 17)),
                           inApp(slack, june(10, 9), june(10, 11)), inApp(code, june(17, 9), june(17, 9) + 3599),
                           inApp(code, june(18, 9), june(18, 10))}));
    sleep(3, 90000);
    sleep(4, 24000);
    sleep(5, 25000);
    sleep(17, 29000);

    const Window days = window(28, june(18, 14.25));
    const FigureSet today = days.figure(0, 28);
    EXPECT_EQ(today.usualDays, 2);
    EXPECT_EQ(today.usual[16 * 6], 0.5);
    EXPECT_DOUBLE_EQ(today.usualScreens, (4500 + 7200) / 2.0);
    EXPECT_EQ(today.lanes.at(0).usual, 4500 / 2.0);
    EXPECT_EQ(today.usualSleep, 26000);
    EXPECT_EQ(days.figure(13, 1).usualSleep, 0);

    EXPECT_THAT(today.history, SizeIs(16));
    EXPECT_THAT(each(days.figure(1, 2).history, &DayCurve::start), ElementsAre(june(16), june(17)));
    EXPECT_THAT(days.figure(0, 0).history, ElementsAre(today.day));
    EXPECT_THAT(days.figure(27, 28).history, ElementsAre(days.curves[0]));
    EXPECT_EQ(days.figure(28, 1), FigureSet());
    EXPECT_EQ(FigureLoader::load(store, june(18), 1, berlin(), june(18, 14.25)).usual, today.usual);
}

TEST_F(FigureLoaderTest, MakesALaneOfEachNamedApplication) {
    const Seconds ten = june(18, 10);
    Span desktopChrome = onSite(u"reddit.com"_s, ten + 100, ten + 500);
    ASSERT_TRUE(store.insertSpans({inApp(chrome, ten, ten + 100), desktopChrome, inApp(code, ten + 600, ten + 630),
                                   inApp(slack, ten + 630, ten + 659), hiddenApp(ten + 700, ten + 5000),
                                   inApp(u"com.apple.loginwindow"_s, ten + 5000, ten + 9000)}));
    usePhone(
        {inApp(u"com.google.chrome.ios"_s, ten + 400, ten + 550), inApp(u"com.tencent.xin"_s, ten + 1200, ten + 1300)});

    const FigureSet figure = window(1).figure(0, 1);
    ASSERT_THAT(figure.lanes, ElementsAre(FieldsAre("Chrome", chrome, false, SiteTag::social, 550, 0, _),
                                          FieldsAre("WeChat", "com.tencent.xin", true, SiteTag::chat, 100, 0, _),
                                          FieldsAre("VSCode", code, false, SiteTag::work, 30, 0, _)));
    EXPECT_EQ(figure.lanes[0].levels[60], 1);
    EXPECT_THAT(std::vector(figure.tops.begin() + 60, figure.tops.begin() + 64),
                ElementsAre("Chrome", std::nullopt, "WeChat", std::nullopt));
}

TEST_F(FigureLoaderTest, TheYearCountsEachDayUpToNow) {
    const auto at = [](int month, int day, int hour) { return berlinTime(2024, month, day, hour); };
    ASSERT_TRUE(store.insertSpans({inApp(code, berlinTime(2023, 12, 31, 20), at(1, 1, 1)),
                                   inApp(code, at(2, 28, 23), at(3, 1, 5)), inApp(code, at(7, 1, 9), at(7, 1, 10))}));
    usePhone({inApp(slack, at(2, 28, 22), at(2, 29, 1))});

    ScreenYear expected{
        at(1, 1, 0), 366, {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}, std::vector(366, 0.0)};
    expected.screens[0] = 3600;
    expected.screens[58] = 7200;
    expected.screens[59] = 86400;
    expected.screens[60] = 10800;
    EXPECT_EQ(FigureLoader::year(store, at(12, 31, 23), berlin(), at(3, 1, 3)), expected);
}

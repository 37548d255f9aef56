#include "core/analysis/day/DayMetrics.h"

#include "core/analysis/day/Narrator.h"
#include "core/analysis/day/Ribbon.h"
#include "core/records/classification/Classifier.h"
#include "tests/core/analysis/Fixtures.h"

using namespace testing;

namespace {

DayMetrics metricsOf(const std::vector<Span>& spans) { return Metrics::compute(spans, Classifier::builtin()); }

std::vector<RibbonSegment> ribbonOf(const std::vector<Span>& spans) {
    return Ribbon::segments(spans, Classifier::builtin(), 60, 120);
}

} // namespace

TEST(Metrics, DeepBlocksNeed25MinutesAndSurviveTwoAway) {
    const std::tuple<std::vector<Span>, Intervals, Seconds> cases[]{
        {{inApp(code, 0, 1499)}, {}, 0},
        {{inApp(code, 1120, 1620), inApp(code, 0, 1000)}, {{0, 1620}}, 1500},
        {{inApp(code, 0, 1000), inApp(code, 1121, 2621)}, {{1121, 2621}}, 1500},
        {{inApp(code, 0, 1000), inApp(slack, 1000, 1100), inApp(code, 1100, 1700)}, {{0, 1700}}, 1600},
        {{inApp(code, 0, 1000), idle(inApp(code, 1000, 1090)), inApp(code, 1090, 1700)}, {{0, 1700}}, 1610},
        // An interruption is judged by its end.
        {{inApp(code, 0, 1000), inApp(slack, 1000, 1130), inApp(code, 1100, 1700)}, {}, 0},
        {{inApp(code, 0, 1500), idle(inApp(code, 1500, 1700)), inApp(code, 1600, 3200)},
         {{0, 1500}, {1600, 3200}},
         3100},
    };
    for (const auto& [spans, blocks, seconds] : cases) {
        const DayMetrics metrics = metricsOf(spans);
        EXPECT_EQ(metrics.deepBlocks, blocks);
        EXPECT_EQ(metrics.deepSeconds, seconds);
        EXPECT_EQ(metrics.firstDeepStart, blocks.empty() ? std::nullopt : std::optional(blocks[0].start));
    }
}

TEST(Metrics, CountsActiveTimeAndChangesOfApplication) {
    const DayMetrics metrics = metricsOf({idle(inApp(slack, 0, 10)),
                                          inApp(code, 10, 310),
                                          idle(inApp(slack, 310, 400)),
                                          inApp(code, 400, 700),
                                          {.start = 700, .end = 800},
                                          inApp(slack, 800, 1700),
                                          onSite(u"github.com"_s, 1700, 1800),
                                          onSite(u"a.example"_s, 1800, 1900)});
    EXPECT_EQ(metrics.firstActive, 10);
    EXPECT_THAT(metrics.byCategory,
                ElementsAre(Pair(Category::deep, 700), Pair(Category::comms, 900), Pair(Category::other, 200)));
    EXPECT_EQ(metrics.switches, 2);
    EXPECT_EQ(metrics.switchesPerActiveHour(), 4);
    EXPECT_EQ((DayMetrics{.activeSeconds = 599, .switches = 9}.switchesPerActiveHour()), 0);
    EXPECT_EQ(metricsOf({inApp(code, 5, 5)}), DayMetrics());
}

TEST(Ribbon, JoinsRunsBeforeDroppingShortOnes) {
    const std::pair<std::vector<Span>, Intervals> cases[]{
        {{inApp(code, 0, 59.9)}, {}},
        {{inApp(code, 150, 160), idle(inApp(slack, 30, 150)), inApp(code, 0, 30)}, {{0, 160}}},
        {{inApp(code, 0, 60), inApp(code, 181, 241)}, {{0, 60}, {181, 241}}},
        {{inApp(code, 0, 60), inApp(slack, 60, 65), inApp(code, 65, 125)}, {{0, 60}, {65, 125}}},
        {{inApp(code, 0, 500), inApp(code, 10, 20)}, {{0, 500}}},
    };
    for (const auto& [spans, runs] : cases)
        EXPECT_EQ(each(ribbonOf(spans), [](const auto& it) { return Interval{it.start, it.end}; }), runs);
}

TEST(Ribbon, LabelsARunWithWhatFilledMostOfIt) {
    const auto segments = ribbonOf({inApp(code, 0, 200),
                                    onSite(u"github.com"_s, 200, 350),
                                    onSite(u"github.com"_s, 350, 500),
                                    {.start = 500, .end = 600, .bundleID = slack},
                                    {.start = 600, .end = 700}});
    EXPECT_THAT(each(segments, &RibbonSegment::label), ElementsAre("github.com", slack, "?"));
}

TEST(Narrator, TellsTheTimeAndTheUsualDay) {
    EXPECT_EQ(Narrator::clock(june(18) + 9 * 3600 + 300, berlin()), "9:05");
    EXPECT_EQ(Narrator::clock(berlinTime(2025, 3, 30, 13, 30), berlin()), "13:30");

    const auto day = [](Seconds active, Seconds deep, int switches) {
        return DayMetrics{.activeSeconds = active, .deepSeconds = deep, .switches = switches};
    };
    EXPECT_FALSE(Narrator::usual({day(3600, 1, 1), day(3600, 1, 1), day(3599, 1, 1)}));
    EXPECT_EQ(
        Narrator::usual({day(3600, 40, 1), day(7200, 10, 14), day(3600, 30, 9), day(3600, 20, 2), day(9, 99, 99)}),
        (Narrator::Usual{30, 7}));
}

#include "core/analysis/summary/DaySummary.h"

#include "core/analysis/figure/FigureSet.h"
#include "tests/core/analysis/Fixtures.h"

using namespace testing;
using Kind = DaySummary::Kind;
using Hundredths = DaySummary::Hundredths;

namespace {

DaySummary plain() {
    return {.day = u"2025-06-18"_s,
            .until = 86400,
            .parts = {{Kind::sleep, 0, 25200}, {Kind::screens, 36000, 36300}},
            .runs = {{36000, 36300}},
            .screens = 300.5,
            .sleep = 25200,
            .life = 1e6,
            .sentence = u"Calm, “mostly”."_s,
            .stretches = 1,
            .apps = {{u"Slack"_s, 300}},
            .made = 1750000000};
}

const QString plainJson =
    uR"({"apps":[{"n":"Slack","t":300}],"day":"2025-06-18","life":1000000,"made":1750000000,)"
    uR"("parts":[{"e":25200,"k":0,"s":0},{"e":36300,"k":1,"s":36000}],"runs":[[36000,36300]],"screens":300.5,)"
    uR"("sentence":"Calm, “mostly”.","sites":[],"sleep":25200,"stretches":1,"until":86400,"v":1})"_s;

} // namespace

TEST(DaySummary, IsWrittenSortedAndReadBackWhole) {
    EXPECT_EQ(plain().json(), plainJson);

    DaySummary full = plain();
    full.types = {{u"chat"_s, 0.1 + 0.2}};
    full.mac = u"A"_s;
    full.skin = u"sea"_s;
    full.curve = {1, 2};
    full.layers = {{3}, {}};
    full.usual = {4, 5};
    full.usualScreens = 6;
    full.headline = {u"One."_s, u"Two."_s};
    EXPECT_EQ(DaySummary::from(full.json()), full);
}

TEST(DaySummary, IsReadAllOrNothing) {
    const std::tuple<const char*, const char*, bool> edits[]{
        {R"("v":1)", R"("v":2,"new":[],"mac":null)", true},
        {R"("k":1)", R"("k":4)", false},
        {R"("k":1)", R"("k":-1)", false},
        {R"("k":1)", R"("k":"screens")", false},
        {R"("made":1750000000,)", "", false},
        {R"("v":1)", R"("v":1,"curve":[0.5])", false},
    };
    for (const auto& [before, after, readable] : edits)
        EXPECT_EQ(DaySummary::from(QString(plainJson).replace(before, after)).has_value(), readable) << after;
    EXPECT_FALSE(DaySummary::from(std::nullopt));
}

TEST(DaySummary, TheFingerprintIgnoresOnlyWhenItWasMade) {
    DaySummary summary = plain();
    EXPECT_EQ(summary.fingerprint(), "llo1q3tshasd");
    summary.made += 60;
    EXPECT_EQ(summary.fingerprint(), plain().fingerprint());
    summary.life += 1;
    EXPECT_NE(summary.fingerprint(), plain().fingerprint());
    summary.life = NAN;
    EXPECT_EQ(summary.json(), "");
    EXPECT_EQ(summary.fingerprint(), "33niihzj4ux45");
}

TEST(DaySummary, YieldsOnlyToAnotherComputerThatSawMore) {
    const auto yields = [](OptionalText mine, OptionalText theirs, Seconds theirScreens) {
        return DaySummary{.screens = 10, .mac = mine}.yields(DaySummary{.screens = theirScreens, .mac = theirs});
    };
    EXPECT_TRUE(yields("A", "B", 11));
    EXPECT_TRUE(yields({}, "B", 11));
    EXPECT_FALSE(yields("A", "B", 10));
    EXPECT_FALSE(yields("A", "A", 11));
    EXPECT_FALSE(yields({}, {}, 11));
    EXPECT_FALSE(plain().yields(std::nullopt));
}

TEST(DaySummary, MakesACurveFromItsLevelsOrElseItsParts) {
    EXPECT_EQ(DayCurve(std::nullopt, std::nullopt, 7), DayCurve(7, 24, {}, {}, {}, 0, 0));

    DaySummary summary = plain();
    summary.until = 90000;
    summary.curve = Hundredths(143, 100);
    summary.layers = std::vector(4, Hundredths(144));
    EXPECT_EQ(DayCurve(summary, std::nullopt, 0),
              DayCurve(0, 24, DayCurve::fill({{36000, 36300}}), {}, {{0, 7}}, 300.5, 25200));

    summary.curve = Hundredths(144, 150);
    summary.layers = {Hundredths(144, -5), Hundredths(10), Hundredths(144, 25), Hundredths(144)};
    const DayCurve curve(summary, std::nullopt, 0);
    EXPECT_EQ(curve.levels, Levels(144, 1));
    EXPECT_THAT(curve.layers, ElementsAre(Levels(144), Levels(144, 0.25), Levels(144)));
}

TEST(DaySummary, TheNightItselfWinsOverTheSummarysSleep) {
    const DayCurve slept(plain(), BodyDay{.asleep = 20000, .stages = {{june(17, 23), june(18, 5), u"core"_s}}},
                         june(18));
    EXPECT_THAT(slept.sleep, ElementsAre(HourRange{0, 5}));
    EXPECT_EQ(slept.asleep, 20000);

    const DayCurve awake(plain(), BodyDay{.stages = {{june(17, 23), june(18, 5), u"awake"_s}}}, june(18));
    EXPECT_THAT(awake.sleep, ElementsAre(HourRange{0, 7}));
    EXPECT_EQ(awake.asleep, 25200);
}

TEST(DaySummary, MakesAFigureWithTheUsualDay) {
    const auto nights = [](const std::vector<Seconds>& asleep) {
        return each(asleep, [](Seconds seconds) { return DayCurve(0, 24, {}, {}, {}, 0, seconds); });
    };
    DaySummary summary = plain();
    summary.usualScreens = 9000;
    const FigureSet without = FigureSet::fromSummary(summary, {}, 0, nights({24000, 0, 26000, 1000}));
    EXPECT_EQ(std::tuple(without.usualDays, without.usualScreens, without.usualSleep), std::tuple(0, 0, 0));

    summary.usual = Hundredths(144, 150);
    const FigureSet with = FigureSet::fromSummary(summary, {}, 0, nights({24000, 25000, 26000, 1000}));
    EXPECT_EQ(std::tuple(with.usualDays, with.usualScreens, with.usualSleep), std::tuple(14, 9000, 25000));
    EXPECT_EQ(with.usual, Levels(144, 1.5));
}

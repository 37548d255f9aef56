#include "core/analysis/figure/FigureLoader.h"
#include "tests/core/analysis/Fixtures.h"

using namespace testing;

namespace {

Levels levelsWith(std::initializer_list<std::pair<int, double>> bins) {
    Levels levels(DayCurve::n);
    for (const auto& [bin, level] : bins)
        levels[bin] = level;
    return levels;
}

// Against a usual day of seven hours' sleep and five at screens.
FigureSet figureOf(Seconds asleep, Seconds screens, std::vector<FigureLane> lanes = {}, int usualDays = 3) {
    return {.day = {0, 24, {}, {}, {}, screens, asleep},
            .usualDays = usualDays,
            .usualScreens = 18000,
            .usualSleep = 25200,
            .lanes = std::move(lanes)};
}

FigureLane lane(const char* name, Seconds seconds, Seconds usual) {
    return {.name = name, .seconds = seconds, .usual = usual};
}

// One character for each bin from 10:00 on: the lane that fills it, or a blank.
std::vector<HourRange> marksOf(std::string_view bins, double until = 24) {
    FigureSet figure{.lanes = {lane("a", 0, 0), lane("b", 0, 0)}};
    figure.day.until = until;
    for (std::size_t index = 0; index < bins.size(); ++index) {
        if (bins[index] != ' ')
            figure.day.levels[60 + index] = figure.lanes[bins[index] - 'a'].levels[60 + index] = 0.35;
    }
    return each(FigureLoader::marks(figure), [](const auto& mark) { return HourRange{mark.from, mark.to}; });
}

} // namespace

TEST(DayCurve, FillsTenMinuteBins) {
    const std::pair<Intervals, Levels> cases[]{
        {{{50, 50}, {90, 10}, {86400, 90000}, {-900, -100}, {NAN, 9}, {1e300, INFINITY}}, levelsWith({})},
        {{{-300, 300}}, levelsWith({{0, 0.5}})},
        {{{300, 900}}, levelsWith({{0, 0.5}, {1, 0.5}})},
        {{{0, 600}, {0, 750}, {600, 750}}, levelsWith({{0, 1}, {1, 0.5}})},
        {{{86100, 90000}}, levelsWith({{143, 0.5}})},
        {{{-INFINITY, INFINITY}}, Levels(144, 1)},
    };
    for (const auto& [intervals, levels] : cases)
        EXPECT_EQ(DayCurve::fill(intervals), levels);
    EXPECT_EQ(DayCurve(0, 24, Levels(143, 1), {}, {}, 0, 0).levels, Levels(144));
}

TEST(DayCurve, SmoothsWithAGaussianThatKeepsTheEndsLevel) {
    const Levels spike = DayCurve::smooth(levelsWith({{70, 1}}), 2);
    EXPECT_NEAR(spike[70], 0.199676, 1e-6);
    EXPECT_NEAR(spike[68], 0.121109, 1e-6);
    EXPECT_DOUBLE_EQ(spike[64], spike[76]);
    EXPECT_GT(spike[76], 0);
    EXPECT_EQ(spike[77], 0);

    EXPECT_THAT(DayCurve::smooth(Levels(5, 0.4), 3), Each(DoubleEq(0.4)));
    EXPECT_THAT(DayCurve::smooth({0, 1}, 0), ElementsAre(0, 1));
    EXPECT_THAT(DayCurve::smooth({0, 1}, 1e300), ElementsAre(0.5, 0.5));
}

TEST(FigureSet, HeadlinesSleepAndTheStandoutOrElseScreens) {
    const FigureLane slackMore = lane("Slack", 1300, 700);
    const std::pair<FigureSet, QStringList> cases[]{
        {FigureSet(), {}},
        {figureOf(24300, 30000), {"You slept 15m less than usual."}},
        {figureOf(24301, 18899), {"A day much like your usual one."}},
        {figureOf(0, 18900), {"You were on screens 15m more than usual."}},
        {figureOf(0, 3600), {"You were on screens 4h less than usual."}},
        {figureOf(0, 3599), {}},
        {figureOf(0, 30000, {slackMore}, 2), {}},
        {figureOf(0, 1799, {slackMore}), {}},
        {figureOf(29100, 1800, {slackMore}), {"You slept 1h 5m more than usual.", "Slack took 10m more than usual."}},
        {figureOf(0, 1800, {lane("Hidden", 9000, 0), lane("Mail", 700, 1300), slackMore}),
         {"Mail took 10m less than usual."}},
        {figureOf(0, 1800, {lane("Small", 1200, 0), lane("Steady", 5000, 4401)}), {}},
    };
    for (const auto& [figure, lines] : cases)
        EXPECT_EQ(figure.headline(), lines);
    EXPECT_THAT(figureOf(0, 18000, {slackMore}).headlineWithoutNames(), ElementsAre("A day much like your usual one."));
    // A screen reader hears the lengths of time in words.
    EXPECT_THAT(figureOf(29100, 1800, {slackMore}).spokenHeadline(),
                ElementsAre("You slept 1 hour, 5 minutes more than usual.", "Slack took 10 minutes more than usual."));

    EXPECT_EQ(lane("", 299, 0).delta(), std::nullopt);
    EXPECT_EQ(lane("", 0, 300).delta(), -300);
}

TEST(FigureSet, MarksFiftyMinutesLedByOneLane) {
    const auto bins = [](int first, int end) { return HourRange{(60 + first) / 6.0, (60 + end) / 6.0}; };
    EXPECT_THAT(marksOf("aaaa"), IsEmpty());
    EXPECT_THAT(marksOf("aaaaa"), ElementsAre(bins(0, 5)));
    EXPECT_THAT(marksOf("aaa  aaa"), ElementsAre(bins(0, 8)));
    EXPECT_THAT(marksOf("aaaaa   aaa"), ElementsAre(bins(0, 5)));
    EXPECT_THAT(marksOf("aaaaaabbbbbb"), ElementsAre(bins(0, 6), bins(6, 12)));
    EXPECT_THAT(marksOf("aaaaaa", 10.9), ElementsAre(HourRange{10, 10.9}));
}

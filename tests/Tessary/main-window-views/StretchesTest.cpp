#include "Tessary/main-window-views/stretches/Stretches.h"

#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

namespace {

TEST(Stretches, AClickFindsTheClosestWithinTwentyMinutes) {
    const Stretches::List stretches{{.start = 10000, .end = 11000}, {.start = 12000, .end = 13000}};
    const std::pair<Seconds, std::optional<Seconds>> cases[] = {{8800, {}},     {8801, 10000},  {11500, 10000},
                                                                {11501, 12000}, {12500, 12000}, {14200, {}}};
    for (const auto& [moment, start] : cases) {
        const auto found = Stretches::near(stretches, moment);
        EXPECT_EQ(found ? std::optional(found->start) : std::nullopt, start) << moment;
    }
    EXPECT_FALSE(Stretches::near({}, 0));
}

TEST(Stretches, UnbrokenNeedsLengthAndFewSwitches) {
    EXPECT_TRUE(Stretches::isUnbroken({.end = 2700, .switches = 44}));
    EXPECT_FALSE(Stretches::isUnbroken({.end = 2700, .switches = 45}));
    EXPECT_FALSE(Stretches::isUnbroken({.end = 2699}));
}

TEST(Stretches, TimesAreThoseOnTheWallOnADayWhenTheClocksChange) {
    EXPECT_EQ(Stretches::clockRange(berlinTime(2025, 3, 30, 9, 5), berlinTime(2025, 3, 31, 0, 30), berlin()),
              "09:05–00:30");
}

TEST(Stretches, MomentsJoinNeighboursOfOneApplicationAndSite) {
    const std::vector<Span> moments = Stretches::moments({
        {.start = 0, .end = 300, .app = "X", .domain = "s"},
        {.start = 319, .end = 400, .app = "X", .title = "second", .domain = "s"},
        {.start = 350, .end = 360, .app = "X", .title = "third", .domain = "s"},
        {.start = 420, .end = 440, .app = "X", .domain = "s"},
        {.start = 440, .end = 450, .app = "X"},
    });

    ASSERT_EQ(moments.size(), 3);
    EXPECT_EQ(moments[0].end, 400);
    EXPECT_EQ(moments[0].title, "second");
    EXPECT_EQ(Stretches::momentAt(moments, 399), 0);
    EXPECT_EQ(Stretches::momentAt(moments, 401), 1) << "between moments the closer middle counts";
    EXPECT_EQ(Stretches::momentAt({}, 0), std::nullopt);
    EXPECT_EQ(Stretches::switchesPerHour(30, 1200), 29);
    EXPECT_EQ(Stretches::switchesPerHour(31, 7200), 15);
}

} // namespace

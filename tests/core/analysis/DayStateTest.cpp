#include "core/analysis/day/DayState.h"

#include "tests/core/analysis/Fixtures.h"
#include "tests/support/TemporaryStore.h"

using namespace testing;
using enum DayState::Metric;

namespace {

// The night that ended that many days before 18 June.
BodyDay night(int back, Seconds sleep, std::optional<double> bedHour = {}) {
    const Seconds morning = berlin().addDays(june(18), -back);
    BodyDay day{.day = BodyDay::key(morning, berlin()), .asleep = sleep};
    if (bedHour)
        day.sleepStart = morning + (*bedHour - 24) * secondsPerHour;
    return day;
}

} // namespace

TEST(DayState, PhrasesTheDifferenceFromTheUsual) {
    const std::pair<DayState::Reading, const char*> cases[]{
        {{asleep, 27600}, ""},
        {{asleep, 26999, 25200}, "about usual"},
        {{asleep, 27600, 25200}, "40m more than usual"},
        {{asleep, 23400, 25200}, "30m less than usual"},
        {{bedtime, 2699, 0}, "about usual"},
        {{bedtime, 2700, 0}, "45m later than usual"},
        {{bedtime, 0, 3900}, "1h 5m earlier than usual"},
        {{rhr, 60.9, 58}, "about usual"},
        {{rhr, 61, 58}, "higher than usual (58 bpm)"},
        {{hrv, 30, 48.5}, "lower than usual (49 ms)"},
        {{steps, 9000, 10000}, "about usual"},
        {{steps, 920, 800}, "higher than usual (800)"},
        {{exercise, 600, 0}, "higher than usual (0m)"},
        {{exercise, 0, 0}, "about usual"},
    };
    for (const auto& [reading, phrase] : cases)
        EXPECT_EQ(reading.phrase(), phrase);
}

TEST(DayState, TheUsualIsTheMedianOfSevenToThirtyEarlierDays) {
    const auto usualSleep = [](int earlierDays) {
        std::vector history{night(-1, 1e6), night(0, 1e6), night(500, 0)};
        for (int back = earlierDays; back > 0; --back)
            history.push_back(night(back, back));
        return DayState::compute(night(0, 1e6), history, berlin())[asleep].value().usual;
    };
    EXPECT_EQ(usualSleep(6), std::nullopt);
    EXPECT_EQ(usualSleep(7), 4);
    EXPECT_EQ(usualSleep(8), 4.5);
    EXPECT_EQ(usualSleep(40), 15.5);
}

TEST(DayState, LoadsTheMetricsThatTheDayHas) {
    TemporaryStore store;
    for (int back = 1; back <= 7; ++back)
        ASSERT_TRUE(store.upsertBody(night(back, 25000, back <= 4 ? 23.5 : 24.5), 0));
    EXPECT_FALSE(DayState::load(store, u"2025-06-18"_s, berlin()));
    EXPECT_FALSE(DayState::load(store, u"2025-13-01"_s, berlin()));

    BodyDay today = night(0, 0, 24.75);
    today.rhr = 55;
    today.activity = {.steps = 0};
    ASSERT_TRUE(store.upsertBody(today, 0));
    EXPECT_THAT(DayState::load(store, today.day, berlin()).value().readings,
                ElementsAre(DayState::Reading{bedtime, june(18, 0.75), june(17, 23.5)}, DayState::Reading{rhr, 55},
                            DayState::Reading{steps, 0}));
}

#include "core/records/SleepMath.h"
#include "core/records/base/Json.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

using testing::ElementsAre;

namespace {

TEST(BodyDay, isWrittenWithoutItsAbsentMembersAndReadAllOrNothing) {
    const BodyDay day{.day = "2025-01-02", .asleep = 1.5, .stages = {{1, 2, "rem"}}, .source = "x"};
    const QByteArray members =
        R"("asleep":1.5,"day":"2025-01-02","source":"x","stages":[{"end":2,"kind":"rem","start":1}])";
    EXPECT_EQ(Json::encode(day), "{" + members + "}");
    EXPECT_EQ(Json::decode<BodyDay>("{" + members + R"(,"hrv":null,"unknown":[]})"), day);
    EXPECT_EQ(BodyDay::Activity::from(R"({"stand":12.0,"workouts":[]})"), BodyDay::Activity{.stand = 12});

    for (const char* extra :
         {R"("hrv":"40")", R"("activity":{})", R"("activity":{"stand":1.5,"workouts":[]})",
          R"("activity":{"stand":1e300,"workouts":[]})", R"("activity":{"workouts":[{"start":1,"end":2}]})"})
        EXPECT_EQ(Json::decode<BodyDay>("{" + members + "," + extra + "}"), std::nullopt) << extra;
    for (const char* text : {"", "{}", "nonsense", "[1]"})
        EXPECT_TRUE(BodyDay::stagesFromJSON(text).empty());
    EXPECT_EQ((BodyDay{.stages = {{1, NAN, "rem"}}}.stagesJSON()), "[]");
}

TEST(SleepMath, theNightEndsEighteenElapsedHoursIntoTheDay) {
    const auto night = SleepMath::window(berlinTime(2025, 3, 30, 12), berlin());
    EXPECT_EQ(night.from, berlinTime(2025, 3, 29, 19));
    EXPECT_EQ(night.to, berlinTime(2025, 3, 30, 19));
}

TEST(SleepMath, overlapsCountOnceAndANapDoesNotMoveTheNight) {
    const auto at = [](double hours) { return berlinTime(2025, 1, 10) + hours * secondsPerHour; };
    const std::vector<SleepMath::Sample> samples{{at(17), at(19), "nap"},    {at(4), at(7), "core"},
                                                 {at(0.5), at(3), "deep"},   {at(-1), at(1), "core"},
                                                 {at(-0.5), at(0.5), "rem"}, {NAN, at(9), "core"}};
    const BodyDay day = SleepMath::build(at(12), samples, {40, 60}, 52, berlin(), secondsPerHour);
    EXPECT_THAT(day.stages, ElementsAre(BodyDay::Stage{at(-1), at(1), "core"}, BodyDay::Stage{at(1), at(3), "deep"},
                                        BodyDay::Stage{at(4), at(7), "core"}, BodyDay::Stage{at(17), at(18), "nap"}));
    EXPECT_EQ(day.asleep, 8 * secondsPerHour);
    EXPECT_EQ(day.sleepStart, at(-1));
    EXPECT_EQ(day.sleepEnd, at(7));
    EXPECT_EQ(day.hrv, 50);
    EXPECT_EQ(SleepMath::build(at(12), samples, {}, {}, berlin(), secondsPerHour - 1).sleepEnd, at(3));
    EXPECT_EQ(SleepMath::build(at(12), {}, {}, {}, berlin(), 0),
              (BodyDay{.day = "2025-01-10", .source = "Apple Health"}));
}

} // namespace

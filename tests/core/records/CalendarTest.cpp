#include "core/records/BodyDay.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

namespace {

TEST(Calendar, daysFollowEachOtherWithoutGapsWhereverTheClocksChange) {
    const struct {
        const char* zone;
        QDate day;
        double hours;
    } cases[] = {{"Europe/Berlin", {2025, 3, 30}, 23},
                 {"Europe/Berlin", {2025, 10, 26}, 25},
                 {"Australia/Lord_Howe", {2025, 10, 5}, 23.5},
                 // One has no midnight, the other has two.
                 {"America/Santiago", {2025, 9, 7}, 23},
                 {"America/Havana", {2025, 11, 2}, 25}};
    for (const auto& [zone, day, hours] : cases) {
        SCOPED_TRACE(zone);
        const Calendar calendar{QTimeZone(zone)};
        const Seconds start = calendar.startOfDay(calendar.instant(day, 12));
        const Seconds next = calendar.addDays(start, 1);
        EXPECT_EQ(next - start, hours * secondsPerHour);
        EXPECT_EQ(calendar.date(start - 1), day.addDays(-1));
        EXPECT_EQ(calendar.startOfDay(next - 0.5), start);
        EXPECT_EQ(calendar.startOfDay(next), next);
        EXPECT_EQ(calendar.addDays(next, -1), start);
        EXPECT_EQ(calendar.daysBetween(start, next), 1);
    }
}

TEST(Calendar, stepsKeepTheTimeOnTheWall) {
    const Calendar calendar = berlin();
    EXPECT_EQ(calendar.addDays(berlinTime(2025, 3, 29, 9, 30), 1) - berlinTime(2025, 3, 29, 9, 30),
              23 * secondsPerHour);
    EXPECT_EQ(calendar.hour(calendar.addDays(berlinTime(2025, 3, 29, 2, 30), 1)), 3);
    EXPECT_EQ(calendar.addMonths(berlinTime(2024, 3, 31, 8), -1), berlinTime(2024, 2, 29, 8));

    const Seconds sunday = berlinTime(2025, 10, 26, 23, 59);
    EXPECT_EQ(calendar.startOfWeek(sunday), berlinTime(2025, 10, 20));
    EXPECT_EQ(Calendar(calendar.zone(), Qt::Sunday).startOfWeek(sunday), berlinTime(2025, 10, 26));
    EXPECT_EQ(calendar.startOfMonth(sunday), berlinTime(2025, 10, 1));
}

TEST(Calendar, dayKeysHoldForEarlyYearsAndAbsurdMoments) {
    EXPECT_EQ(BodyDay::key(berlinTime(987, 3, 5, 12), berlin()), "0987-03-05");
    EXPECT_EQ(BodyDay::key(NAN, berlin()), "1970-01-01");
    for (const Seconds moment : {1e300, -1e300, Seconds(INFINITY)})
        EXPECT_TRUE(std::isfinite(berlin().addDays(berlin().startOfWeek(moment), INT_MAX)));
}

TEST(Calendar, theCurrentOneFollowsTheSystemToAnotherZone) {
    const Seconds winter = berlinTime(2025, 1, 1);
    EXPECT_EQ(Calendar::current().utcOffset(winter), secondsPerHour);
    qputenv("TZ", "Asia/Tokyo");
    EXPECT_EQ(Calendar::current().utcOffset(winter), 9 * secondsPerHour);
    qputenv("TZ", "Europe/Berlin");
}

} // namespace

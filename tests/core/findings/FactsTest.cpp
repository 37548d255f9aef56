#include "core/findings/Findings.h"
#include "core/records/classification/Classifier.h"
#include "tests/core/findings/Wording.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TemporaryStore.h"

using namespace testing;

namespace {

const Classifier classifier{.bundleRules = {{u"editor"_s, Category::deep}, {u"mail"_s, Category::comms}}};

Seconds june(int day, int hour = 0, int minute = 0) { return berlinTime(2025, 6, day, hour, minute); }

Span use(Seconds start, Seconds end, const char* app = "player") {
    return {.start = start, .end = end, .bundleID = QString::fromUtf8(app), .app = QString::fromUtf8(app)};
}

class Facts : public Test {
protected:
    void record(const std::vector<Span>& spans) { ASSERT_TRUE(store.insertSpans(spans)); }

    void recordOnPhone(const std::vector<Span>& spans) {
        ASSERT_TRUE(store.replaceDeviceSpans({.id = u"phone"_s}, 0, spans, 0));
    }

    void sleep(Seconds start, Seconds end) {
        ASSERT_TRUE(store.upsertBody({.day = BodyDay::key(end, berlin()),
                                      .sleepStart = start,
                                      .asleep = end - start,
                                      .stages = {{start, end, u"core"_s}}},
                                     end));
    }

    std::vector<DayFacts> before(Seconds now, int days) {
        return Findings::facts(store, days, now, berlin(), classifier);
    }

    DayFacts of(int day) { return before(june(day + 1, 20), 1).at(0); }

    TemporaryStore store;
};

} // namespace

TEST_F(Facts, CoverTheDaysBeforeTodayAndKnowWhenThePhonesHistoryBegins) {
    record({use(june(4, 9), june(4, 11)), use(june(10, 7), june(10, 9))});
    recordOnPhone({use(june(5, 14), june(5, 15))});

    const auto days = before(june(10, 9), 7);

    ASSERT_EQ(days.size(), 7);
    for (int day = 3; day <= 9; ++day) {
        EXPECT_EQ(days[day - 3].start, june(day));
        EXPECT_EQ(days[day - 3].allScreens, day >= 6) << day;
    }
    EXPECT_EQ(days[0].ledger, Ledger());
    EXPECT_EQ(days[1].ledger.span, hours(15));
    EXPECT_EQ(Findings::workdays(days), 2);
}

TEST_F(Facts, ThePhoneIsKnownFromTheNextDayAlsoWhenItsFirstHasOnly23Hours) {
    recordOnPhone({use(berlinTime(2025, 3, 30, 14), berlinTime(2025, 3, 30, 15))});

    const auto days = before(berlinTime(2025, 4, 1, 9), 2);

    EXPECT_FALSE(days[0].allScreens);
    EXPECT_TRUE(days[1].allScreens);
}

TEST_F(Facts, TheWorkingDayRunsFromFiveToFiveAndTheLedgerFromMidnight) {
    record({use(june(3, 4), june(3, 6), "editor"), use(june(3, 23, 30), june(4, 1, 15), "editor")});

    const DayFacts day = of(3);

    EXPECT_EQ(day.metrics.activeSeconds, hours(2.75));
    EXPECT_EQ(day.ledger.screens, hours(2.5));
    EXPECT_EQ(day.lateEnd, 25.25);
    EXPECT_EQ(day.screenBeforeSleep, std::nullopt);
    std::array<Seconds, 24> deep{3600, 900};
    deep[5] = 3600;
    deep[23] = 1800;
    EXPECT_EQ(day.deepByHour, deep);

    EXPECT_EQ(before(june(4, 0, 30), 1).at(0).lateEnd, 24.5) << "nothing counts beyond now";
}

TEST_F(Facts, TheEveningEndsWhenSleepBegins) {
    record({use(june(3, 22), june(4, 1, 15)),
            use(june(4, 21), june(4, 22)),
            {.start = june(4, 22), .end = june(4, 23), .kind = Span::Kind::idle}});
    recordOnPhone({use(june(4, 22, 50), june(4, 22, 50) + 59), use(june(5, 3), june(5, 3, 10)),
                   use(june(5, 22, 20), june(5, 22, 31)), use(june(7, 5, 40), june(7, 5, 50))});
    sleep(june(4, 0, 30), june(4, 7));
    sleep(june(4, 23), june(5, 7));
    sleep(june(5, 23), june(6, 7));
    sleep(june(7, 6), june(7, 12));

    const auto days = before(june(7, 20), 4);

    const auto evening = [](auto lateEnd, bool screen, Seconds bedtime) {
        return AllOf(Field(&DayFacts::lateEnd, lateEnd), Field(&DayFacts::screenBeforeSleep, screen),
                     Property(&DayFacts::bedtime, bedtime));
    };
    EXPECT_THAT(days[0], evening(24.5, true, hours(6.5))) << "left on while asleep";
    EXPECT_THAT(days[1], evening(22, false, hours(5))) << "idle time, a glance and a waking do not count";
    EXPECT_THAT(days[2], Field(&DayFacts::screenBeforeSleep, true)) << "one minute reaches into the last half hour";
    EXPECT_THAT(days[3], evening(std::nullopt, true, hours(12))) << "asleep only after the working day's end";
}

TEST_F(Facts, TheMorningOpensWithWhatFillsItsFirstHalfHour) {
    const auto opens = [](double mail, double editor) {
        const std::vector spans{Span{.start = 0, .end = hours(1), .kind = Span::Kind::idle},
                                use(hours(1), hours(1) + minutes(mail), "mail"),
                                use(hours(2), hours(2) + minutes(editor), "editor")};
        return Findings::make(0, spans, {}, {}, classifier).openedWithComms;
    };
    EXPECT_EQ(opens(20, 120), true);
    EXPECT_EQ(opens(15, 15), false);
    EXPECT_EQ(opens(15, 0), true);
    EXPECT_EQ(opens(10, 4), std::nullopt);
}

TEST_F(Facts, AbsurdRecordsAreHarmless) {
    record({use(-1e300, 1e300, "editor")});
    ASSERT_TRUE(store.upsertBody({.day = u"2025-06-04"_s, .sleepStart = 1e300, .asleep = -1e300}, 0));

    const auto days = before(june(12, 12), 10);

    EXPECT_THAT(days, Each(Field(&DayFacts::deepByHour, Each(3600))));
    EXPECT_THAT(Findings::compute(days, 8), IsEmpty());
}

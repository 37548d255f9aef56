#include "core/findings/Chapter.h"

#include "tests/core/findings/Wording.h"
#include "tests/support/FakeClock.h"

using namespace testing;

namespace {

using Days = std::vector<Chapter::Day>;

// In hours; the bedtime counts from the day's midnight.
struct Usual {
    double screens = 6;
    double asleep = 8;
    double moving = 0;
    double bedtime = -1;
    double phone = 0;

    Days times(int count) const {
        Chapter::Day day{.ledger = {.span = hours(24),
                                    .asleep = hours(asleep),
                                    .mac = hours(screens - phone),
                                    .screens = hours(screens),
                                    .moving = hours(moving),
                                    .activity = BodyDay::Activity()}};
        if (asleep > 0)
            day.body = {.sleepStart = hours(bedtime), .asleep = hours(asleep)};
        if (phone > 0)
            day.ledger.byDevice[Device::Kind::iPhone] = hours(phone);
        return Days(count, day);
    }
};

Days operator+(Days first, const Days& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::optional<Chapter> january(const Days& days, const Days& previous = {}, bool isCurrent = false,
                               int yearNow = 2025) {
    return Chapter::make(berlinTime(2025, 1, 1), days, previous, berlin(), isCurrent, berlinTime(yearNow, 1, 20));
}

} // namespace

TEST(Chapter, TellsAUsualDayOfTheDaysThatHaveEachValue) {
    const Days days = Usual{.screens = 5, .moving = 1}.times(1) + Usual{.screens = 7, .bedtime = 0.5}.times(1) +
                      Usual{.screens = 0.9, .asleep = 0}.times(2);

    const Chapter chapter = january(days, {}, true).value();

    EXPECT_EQ(chapter.title, "January");
    EXPECT_EQ(chapter.days, 2);
    EXPECT_EQ(chapter.screens, hours(6));
    EXPECT_EQ(plain(chapter.summary), "So far, a usual day: 8h asleep, 6h on screens, 15m moving, and 9h 30m off "
                                      "screen. Usually asleep by 12:30 AM.");
    EXPECT_EQ(chapter.note, "2 days with no screen records on this Mac are left out.");
}

TEST(Chapter, NeedsScreenTimeOrSleep) {
    EXPECT_EQ(january(Usual{.screens = 0.9, .asleep = 0}.times(30)), std::nullopt);

    const Chapter chapter = january(Usual{.screens = 0}.times(1), {}, false, 2026).value();
    EXPECT_EQ(chapter.title, "January 2025");
    EXPECT_EQ(plain(chapter.summary), "A usual day: 8h asleep. Usually asleep by 11:00 PM.");
    EXPECT_EQ(chapter.note, "1 day with no screen records on this Mac is left out.");
}

TEST(Chapter, ComparesLikeWithLikeInTheMonthBefore) {
    const Days before = Usual().times(7);
    const struct {
        Usual now;
        Days previous;
        const char* lines;
    } cases[] = {
        {{.screens = 6.24, .moving = 0, .bedtime = -0.7}, before, ""},
        {{.screens = 9}, Usual().times(6), ""},
        {{.asleep = 7.75}, Usual{.screens = 0}.times(7), "Asleep: 15m less a day than December"},
        {{.screens = 6.25, .asleep = 7, .moving = 0.25, .bedtime = 0},
         before,
         "On screens: 15m more a day than December|Asleep: 1h less a day than December|"
         "Off screen: 30m more a day than December|Moving: 15m more a day than December|"
         "Asleep 1h later than in December"},
        {{.screens = 8, .phone = 3}, before, "On the Mac: 1h less a day than December"},
        {{.screens = 8, .bedtime = -2, .phone = 3},
         Usual{.phone = 1}.times(7),
         "On screens: 2h more a day than December|Off screen: 2h less a day than December|"
         "Asleep 1h earlier than in December"},
    };
    for (const auto& [now, previous, lines] : cases)
        EXPECT_EQ(january(now.times(1), previous).value().lines.join(u'|'), lines);
}

TEST(Chapter, ListsEightApplicationsWithComputersJoinedAndPhonesApart) {
    using enum Device::Kind;
    Days days = Usual().times(2) + Usual{.screens = 0.5}.times(1);
    days[0].ledger.topApps = {{u"Mail"_s, {}, 600}, {u"Mail"_s, iPhone, 800}};
    days[1].ledger.topApps = {{u"Mail"_s, mac, 400}};
    for (int index = 0; index < 7; ++index)
        days[1].ledger.topApps.push_back({QString::number(index), {}, 10});
    days[2].ledger.topApps = {{u"Left out"_s, {}, 1800}};

    const auto apps = january(days).value().apps;

    ASSERT_EQ(apps.size(), 8);
    EXPECT_EQ(apps[0], (Ledger::AppUse{u"Mail"_s, {}, 500}));
    EXPECT_EQ(apps[1], (Ledger::AppUse{u"Mail"_s, iPhone, 400}));
}

#include "core/findings/TypeReport.h"

#include "core/records/classification/SiteTags.h"
#include "tests/core/findings/Wording.h"
#include "tests/support/FakeClock.h"

using namespace testing;
// Not `using enum`: POSIX has a read() too.
constexpr SiteTag work = SiteTag::work, ai = SiteTag::ai, social = SiteTag::social, video = SiteTag::video,
                  browser = SiteTag::browser, other = SiteTag::other;

namespace {

const SiteTags tags{
    .user = {{u"news.example"_s, SiteTag::read}, {u"films.example"_s, video}, {u"misc.example"_s, other}}};

Span visit(const char* site, Seconds start, Seconds length) {
    return {.start = start, .end = start + length, .domain = QString::fromUtf8(site)};
}

} // namespace

TEST(TypeReport, DurationsAreMinutesBelowAnHour) {
    EXPECT_EQ(TypeReport::hm(20), "1 min");
    EXPECT_EQ(TypeReport::hm(3569), "59 min");
    EXPECT_EQ(TypeReport::hm(3570), "1:00");
    EXPECT_EQ(TypeReport::signedHm(0), "+0 min");
    EXPECT_EQ(TypeReport::signedHm(-5400), "−1:30");
}

TEST(TypeReport, TheDaysLineNamesTheTwoLargestTypesThatSaySomething) {
    EXPECT_EQ(TypeReport::line({{browser, 9000}, {other, 9000}, {work, 299}}), "");
    EXPECT_EQ(TypeReport::line({{browser, 9000}, {work, 300}}), "Most of the screen time went to Work tools (5 min).");
    EXPECT_EQ(TypeReport::line({{social, 600}, {ai, 600}, {work, 5400}}),
              "Most of the screen time went to Work tools (1:30), then Social (10 min).");
}

TEST(TypeReport, TheWeekIsComparedWithTheOneBefore) {
    const struct {
        TypeReport::Totals now;
        TypeReport::Totals before;
        const char* text;
    } cases[] = {
        {{{work, 3599}}, {{work, 90000}}, ""},
        {{{work, 18000}}, {{work, 3599}}, "Last week: 5:00 on screens."},
        {{{work, 8999}}, {{work, 7200}}, "Last week: 2:30 on screens, about the same as the week before."},
        {{{other, 9000}}, {{other, 7200}}, "Last week: 2:30 on screens, 30 min more than the week before."},
        {{{work, 9000}, {ai, 3600}},
         {{work, 7200}, {social, 9000}},
         "Last week: 3:30 on screens, 1:00 less than the week before. Moved most: Social −2:30, AI +1:00."},
    };
    for (const auto& [now, before, text] : cases)
        EXPECT_EQ(TypeReport::week(now, before), text);

    EXPECT_THAT(TypeReport::change({{ai, 100}}, {{work, 600}, {ai, 400}}, 0.5),
                ElementsAre(TypeReport::Change{ai, 100, -100}, TypeReport::Change{work, 0, -300}));
}

TEST(TypeReport, AHabitIsTwoHoursOfOneTypeAndKnowsItsHours) {
    const Seconds day = berlinTime(2025, 6, 3);
    const std::vector spans{visit("films.example", day + hours(23.5), hours(1)),
                            visit("films.example", day + hours(47), hours(1)),
                            visit("news.example", day + hours(48), hours(24)), visit("misc.example", day, hours(5))};

    const auto habits = TypeReport::habits(spans, tags, 4, berlin());

    ASSERT_EQ(habits.size(), 2);
    EXPECT_EQ(habits[0].sentence(), "About 6:00 a day, spread through the day");
    EXPECT_EQ(habits[1].sentence(), "About 30 min a day, mostly 21:00–01:00");
    EXPECT_EQ(habits[1].days, 2);
    EXPECT_EQ(habits[1].hours[23], 5400);
    EXPECT_EQ(habits[1].hours[0], 1800);
    EXPECT_THAT(TypeReport::habits(std::vector{visit("films.example", day, 7199)}, tags, 1, berlin()), IsEmpty());
}

TEST(TypeReport, HabitsFollowTheClockOnTheWall) {
    const auto hoursOf = [](const Calendar& calendar, QDate date) {
        const std::vector spans{visit("news.example", calendar.instant(date, 1), hours(3))};
        return TypeReport::habits(spans, tags, 1, calendar).at(0).hours;
    };
    using Hours = std::array<Seconds, 24>;
    EXPECT_EQ(hoursOf(berlin(), {2025, 3, 30}), (Hours{0, 3600, 0, 3600, 3600}));
    EXPECT_EQ(hoursOf(berlin(), {2025, 10, 26}), (Hours{0, 3600, 7200}));
    EXPECT_EQ(hoursOf(Calendar(QTimeZone("Asia/Kathmandu")), {2025, 6, 3}), (Hours{0, 3600, 3600, 3600}));
}

TEST(TypeReport, DailyTotalsKeepASpanOnItsFirstDayAndLeaveOutHiddenAndIdleTime) {
    const Seconds day = berlinTime(2025, 6, 3);
    const std::vector spans{Span{.start = day, .end = day + 60, .kind = Span::Kind::idle},
                            Span{.start = day, .end = day + 60, .app = u"Hidden"_s},
                            visit("films.example", day + hours(9), 60), visit("news.example", day + hours(23.5), 3600),
                            visit("films.example", day + hours(24.5), 120)};

    EXPECT_EQ(TypeReport::daily(spans, tags, berlin()),
              (TypeReport::Daily{{day, {{SiteTag::read, 3600}, {video, 60}}}, {day + hours(24), {{video, 120}}}}));
}

TEST(TypeReport, AbsurdSpansNeitherHangNorSpoilTheHours) {
    const std::vector spans{visit("news.example", 0, 1e300), visit("news.example", -1e300, 2e300),
                            visit("news.example", 1e18, 1e6), visit("news.example", NAN, 1)};

    const auto habits = TypeReport::habits(spans, tags, 1, berlin());

    EXPECT_THAT(habits.at(0).hours, Each(AllOf(Ge(0), Lt(1e9))));
}

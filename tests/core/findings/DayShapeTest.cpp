#include "core/findings/DayShape.h"

#include "core/analysis/day/DayRow.h"
#include "tests/core/findings/Wording.h"
#include "tests/support/FakeClock.h"

using namespace testing;

namespace {

// In hours since midnight.
struct Day {
    Intervals sleep;
    Intervals screens;
    Intervals workouts;
    double now = 30;
    Seconds start = berlinTime(2025, 6, 3);

    Seconds at(double hour) const { return start + std::round(hours(hour)); }

    DayShape shape() const {
        DayRow row{.id = start, .body = BodyDay{.activity = BodyDay::Activity()}};
        for (const auto& [from, to] : sleep)
            row.sleep.push_back({at(from), at(to)});
        for (const auto& [from, to] : screens)
            row.screens.push_back({at(from), at(to)});
        for (const auto& [from, to] : workouts)
            row.body->activity->workouts.push_back({at(from), at(to)});
        return {row, at(now)};
    }
};

// One letter a quarter hour: asleep, on screens, moving, life, or nothing.
QString strip(const DayShape& shape) {
    QString letters(ceiled(shape.until / 900), u' ');
    for (const auto& [kind, start, end] : shape.parts) {
        for (int slot = truncated(start / 900); slot < end / 900; ++slot)
            letters[slot] = u"zSM."[static_cast<int>(kind)];
    }
    return letters;
}

} // namespace

TEST(DayShape, QuarterHoursTakeTheKindThatFillsThem) {
    const struct {
        const char* name;
        Day day;
        const char* strip;
    } cases[] = {
        {"half is enough", {{{0, 0.5}}, {{0.875, 2.1}}, {}, 3}, "zz.SSSSS...."},
        {"an hour of screens says too little", {{{0, 0.5}}, {{1, 2}}, {}, 3}, "zz  SSSS    "},
        {"a doze is not a night", {{{0, 0.49}}, {{1, 2.5}}, {}, 3}, "    SSSSSS  "},
        {"lying awake is part of the night", {{{0, 0.25}, {1, 1.25}}, {}, {}, 2}, "zzzzz   "},
        {"sleep beats moving beats screens", {{{0, 0.5}}, {{0, 2}}, {{0, 0.6}}, 2}, "zzMSSSSS"},
        {"short breaks are smoothed over", {{{0, 0.5}}, {{0.5, 1}, {1.25, 2}}, {}, 2}, "zzSSSSSS"},
        {"a lone quarter vanishes", {{}, {{0.5, 0.75}}, {}, 2}, "        "},
        {"the running quarter is judged as far as it has come", {{}, {{0.5, 5}}, {}, 1.05}, "  SSS"},
        {"a day that has not begun", {{{0, 7}}, {{8, 12}}, {}, -1}, ""},
    };
    for (const auto& [name, day, expected] : cases)
        EXPECT_EQ(strip(day.shape()), expected) << name;
}

TEST(DayShape, TotalsAreOnTheGridButScreenTimeIsExact) {
    const DayShape shape = Day{.sleep = {{-1, 7}}, .screens = {{9, 11.1}, {12, 14}}, .now = 12.6}.shape();

    EXPECT_EQ(shape.total(DayShape::Kind::sleep), hours(7));
    EXPECT_EQ(shape.total(DayShape::Kind::life), hours(3));
    EXPECT_EQ(shape.total(DayShape::Kind::screens), minutes(156));
    EXPECT_EQ(shape.exactScreens, minutes(162));
}

TEST(DayShape, RunsAreLongStretchesAtThisComputer) {
    const DayRow row{.lanes = {{Device::Kind::iPhone, {{0, 9000}}},
                               {std::nullopt, {{0, 2000}, {2300, 4300}, {9000, 11000}, {11301, 13301}}}}};

    EXPECT_THAT(DayShape(row, hours(24)).runs, ElementsAre(Interval{0, 4300}));
}

TEST(DayShape, TheSentenceTellsWhatStandsOut) {
    const std::pair<Day, const char*> cases[] = {
        {{}, ""},
        {{{{0, 7}}, {{8, 12}, {13, 14}, {15, 21.25}, {21.25, 23.5}}},
         "Up at 7:00 AM. On screens in 3 stretches, 13h 30m in all. Away from screens 12:00 PM to 1:00 PM. "
         "Last screen at 11:30 PM."},
        {{{{0, 7}}, {{9, 21}}, {{7.5, 8}}},
         "Up at 7:00 AM. On screens in one long stretch, 12h in all. Out moving at 7:30 AM."},
        {{{{0, 8}}, {{10, 24}}},
         "Up at 8:00 AM. On screens in one long stretch, 14h in all. Still on a screen at midnight."},
        {{{{0, 7}}, {{7, 19}}},
         "Up at 7:00 AM. On screens in one long stretch, 12h in all. Away from screens 7:00 PM to midnight."},
        {{{{22.5, 24}}, {{9, 9.5}}}, "On screens in one long stretch, 30m in all."},
        {{.screens = {{9, 10.1}}, .now = 10.1}, "On screens in one long stretch, 1h 6m in all. On a screen now."},
        // The clocks went forward in the night, so seven hours after midnight it was eight.
        {{.sleep = {{0, 7}}, .start = berlinTime(2025, 3, 30)}, "Up at 8:00 AM."},
    };
    for (const auto& [day, sentence] : cases)
        EXPECT_EQ(plain(day.shape().sentence()), sentence);
    // A screen reader hears the lengths of time in words.
    const Day day{.screens = {{9, 10.1}}, .now = 10.1};
    EXPECT_EQ(plain(day.shape().sentence(true)),
              "On screens in one long stretch, 1 hour, 6 minutes in all. On a screen now.");
}

#include "Tessary/main-window-views/day/DayStory.h"
#include "Tessary/main-window-views/day/FigureHover.h"
#include "Tessary/main-window-views/day/LaneGrid.h"
#include "Tessary/main-window-views/day/LongSection.h"
#include "Tessary/main-window-views/day/Readings.h"
#include "Tessary/main-window-views/stretches/Stretches.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "core/analysis/day/DayRow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Screen.h"
#include "tests/support/Testing.h"

using testing::ElementsAre;

namespace {

QStringList textsOf(const View& view) {
    ViewHost host([&] { return view; });
    return Screen(host, {900, 400}).texts();
}

TEST(DayStory, TellsABlankDayFromAQuietOne) {
    const Seconds day = berlinTime(2025, 6, 17);
    DayShape shape(DayRow{.id = day}, day);
    const std::tuple<Seconds, Seconds, QString> cases[] = {
        {7 * 3600, 59, "Your day starts here. Velmora fills this in as it goes, nothing to log."},
        {86400, 59, "Nothing recorded this day."},
        {86400, 60, "A quiet day on this Mac."},
    };
    for (const auto& [until, screens, sentence] : cases) {
        shape.until = until;
        shape.exactScreens = screens;
        EXPECT_EQ(DayStory::sentence(shape), sentence);
    }
    EXPECT_EQ(DayStory::away(shape), 0) << "too little is known to call the rest time away";

    shape.parts = {{DayShape::Kind::sleep, 0, 7200}, {DayShape::Kind::life, 7200, 8100}};
    EXPECT_EQ(DayStory::away(shape), 86400 - 7200 - 60);
}

TEST(Readings, ShowsOnlyWhatTheDayHasAndComparesOnlyWithAUsual) {
    FigureSet figure{.usualDays = 3, .usualScreens = 7800};
    figure.day.screens = 3599;
    // Each figure is one stop that a reader hears whole, its length of time in words.
    EXPECT_THAT(textsOf(Readings(figure, 600, {}, {})), ElementsAre("1 hour On screens"));

    figure.day.screens = 3600;
    figure.day.asleep = 27900;
    figure.usualSleep = 25200;
    figure.day.layers = {Levels(144), Levels(144), DayCurve::fill({{0, 3600}})};
    figure.body = BodyDay{.rhr = 57.6, .activity = BodyDay::Activity{.steps = 12345.9}};
    EXPECT_THAT(
        textsOf(Readings(figure, 601, {}, {})),
        ElementsAre("1 hour On screens 1 hour, 10 minutes less than usual",
                    "7 hours, 45 minutes Asleep 45 minutes more than usual", "10 minutes Away from screens",
                    "58 Resting HR", "12,345 Steps",
                    "AI and learning, 1 hour, Work and browsing, 0 minutes, Chat and life, 0 minutes, Your usual, "
                    "2 hours, 10 minutes"));
}

TEST(LaneGrid, ReadsDownTheLeftColumnFirstAndFallsBackToOne) {
    FigureSet figure{.usualDays = 3};
    for (const char name : QByteArray("ABCDE"))
        figure.lanes.push_back({.name = QString(QChar(name)), .seconds = 600, .usual = name == 'A' ? 2400.0 : 899.0});
    ViewHost host([&] { return LaneGrid(figure, {}, {}); });
    const Screen screen(host, {648, 300});

    EXPECT_EQ(screen.rect("C, 10 minutes").left(), screen.rect("A, 10 minutes").left());
    EXPECT_EQ(screen.rect("D, 10 minutes").top(), screen.rect("A, 10 minutes").top());
    EXPECT_EQ(screen.find("A, 10 minutes")->text(QAccessible::Description), "Compared with your last 14 days  −0:30");
    EXPECT_EQ(screen.find("B, 10 minutes")->text(QAccessible::Description), "Compared with your last 14 days  ±0");

    host.resize(647, 300);
    EXPECT_EQ(screen.rect("D, 10 minutes").left(), screen.rect("A, 10 minutes").left());
}

TEST(FigureHover, NamesWhatFilledTheSlot) {
    FigureSet figure;
    figure.day.start = berlinTime(2025, 6, 17);
    figure.day.sleep = {{0, 7.5}};
    figure.tops[60] = figure.tops[61] = "Mail";
    figure.day.levels[60] = 0.06;
    figure.day.levels[61] = 0.05;

    EXPECT_EQ(FigureHover::read(figure, 7.25, berlin()), "07:15  Asleep");
    EXPECT_EQ(FigureHover::read(figure, 10, berlin()), "10:00  Mail");
    EXPECT_EQ(FigureHover::read(figure, 10.25, berlin()), "10:15  Away from screens");
}

// The drawing runs on the hours that have passed since midnight; the read-out names the clock on the wall, as the
// stretches do.
TEST(FigureHover, ReadsTheClockOnTheWallOnADayWhenTheClocksChange) {
    struct Case {
        QDate day;
        double hour;
        QString text;
    };
    const Case cases[] = {
        {{2026, 3, 29}, 1.5, "01:30"},  {{2026, 3, 29}, 2.25, "03:15"},   {{2026, 3, 29}, 9.5, "10:30"},
        {{2026, 3, 29}, 22.9, "23:54"}, {{2026, 10, 25}, 2.5, "02:30"},   {{2026, 10, 25}, 3.5, "02:30"},
        {{2026, 10, 25}, 4.5, "03:30"}, {{2026, 10, 25}, 23.75, "22:45"},
    };
    for (const Case& expected : cases) {
        FigureSet figure;
        figure.day.start = berlin().instant(expected.day);
        const auto slot = static_cast<std::size_t>(expected.hour * DayCurve::binsPerHour);
        figure.tops[slot] = "Code";
        figure.day.levels[slot] = 1;
        EXPECT_EQ(FigureHover::read(figure, expected.hour, berlin()), expected.text + "  Code")
            << expected.day.toString(Qt::ISODate).toStdString() << " " << expected.hour;
        EXPECT_TRUE(FigureHover::reads(figure, expected.hour, berlin()));
    }
    FigureSet shortDay;
    shortDay.day.start = berlinTime(2026, 3, 29);
    EXPECT_FALSE(FigureHover::reads(shortDay, 23.1, berlin())) << "that is the next day's first hour";
    shortDay.day.until = 9.5;
    EXPECT_TRUE(FigureHover::reads(shortDay, 9.4, berlin()));
    EXPECT_FALSE(FigureHover::reads(shortDay, 9.5, berlin()));

    // Where a stretch begins, the read-out names the time that the stretch list gives it.
    for (const Seconds start : {berlinTime(2026, 3, 29, 3), berlinTime(2026, 3, 29, 10)}) {
        const QString range = Stretches::clockRange(start, start + 1800, berlin());
        const QString read = FigureHover::read(shortDay, (start - shortDay.day.start) / 3600, berlin());
        EXPECT_EQ(read.left(5), range.left(5));
    }
}

TEST(LongSection, NamesTheEarliestPeakHourOnceFiveDaysAreKnown) {
    const DayCurve known(0, 24, DayCurve::fill({{9 * 3600, 10 * 3600}, {15 * 3600, 16 * 3600}}), {}, {}, 7200, 0);
    const DayCurve slight(0, 24, DayCurve::fill({{15 * 3600, 15.5 * 3600}}), {}, {}, 1800, 0);
    std::vector<DayCurve> days{slight, known, known, known, known};
    // The clocks change that morning, which must not move the hour.
    const Seconds now = berlinTime(2025, 3, 30, 12);

    EXPECT_EQ(LongSection::title(days, now, berlin()), "Your last 5 days");
    days.push_back(known);
    EXPECT_EQ(LongSection::title(days, now, berlin()).simplified(),
              "In these 6 days, you were on screens most around 9:00 AM.");
}

} // namespace

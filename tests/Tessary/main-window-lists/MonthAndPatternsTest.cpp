#include "Tessary/main-window-lists/month/MonthFigures.h"
#include "Tessary/main-window-lists/month/MonthPane.h"
#include "Tessary/main-window-lists/patterns/PatternCards.h"
#include "Tessary/main-window-lists/patterns/PatternsPane.h"
#include "tests/Tessary/main-window-model/ModelFixture.h"
#include "tests/support/Screen.h"
#include "tests/support/generator/RecordGenerator.h"

namespace {

using testing::ElementsAre;
using MonthPaneTest = ModelFixture;
using PatternsPaneTest = ModelFixture;

QStringList values(const std::vector<DayShape>& shapes, const std::optional<Chapter>& chapter = {}) {
    QStringList texts;
    for (const MonthFigures::Readout& readout : MonthFigures::readouts(shapes, chapter))
        texts << readout.value;
    return texts;
}

TEST(MonthFigures, AUsualDayIsMadeOfTheDaysThatAreKnown) {
    std::vector<DayShape> days(3, DayShape(DayRow(), 0));
    const Chapter chapter{.asleep = 6 * 3600, .screens = 9 * 3600};
    EXPECT_THAT(values(days), ElementsAre("–", "0:00", "0:00", "0", "0/3"));
    EXPECT_THAT(values(days, chapter), ElementsAre("–", "9:00", "0:00", "0", "0/3"));

    days[0].known = days[1].known = days[1].slept = days[2].slept = true;
    days[0].exactScreens = 4 * 3600;
    days[1].exactScreens = 6 * 3600;
    days[2].exactScreens = 1800;
    days[0].runs = {{0, 3600}, {7200, 14400}};
    days[0].switchesPerHour = 40;
    days[1].exactSleep = 8 * 3600;
    days[2].parts = {{DayShape::Kind::sleep, 0, 7 * 3600}};
    EXPECT_THAT(values(days), ElementsAre("7:30", "5:00", "1:30", "20", "2/3"));
    EXPECT_THAT(values(days, chapter), ElementsAre("6:00", "9:00", "1:30", "20", "2/3"));
}

TEST(MonthFigures, TheWeekStartsWhereTheCalendarSays) {
    const Calendar fromSunday(berlin().zone(), Qt::Sunday);
    const Seconds sunday = berlinTime(2025, 6, 1);
    EXPECT_EQ(MonthFigures::leadingBlanks(sunday, berlin()), 6);
    EXPECT_EQ(MonthFigures::leadingBlanks(sunday, fromSunday), 0);
    EXPECT_EQ(MonthFigures::weekdayNames(berlin()).join(u' '), "Mon Tue Wed Thu Fri Sat Sun");
    EXPECT_EQ(MonthFigures::weekdayNames(fromSunday).first(), "Sun");
}

TEST_F(MonthPaneTest, ADayStandsUnderItsWeekdayAndOpensOnAClick) {
    record({editing(on(6, 12, 9), 7200), editing(on(6, 16, 9), 600)});
    open();
    model->openJournal();
    MonthPane pane(*model, Ink());
    const Screen screen(pane, {900, 700});
    settle();
    EXPECT_TRUE(screen.shows("1/7"));
    EXPECT_TRUE(screen.shows("2 hours, 10 minutes")) << "the types count the short day too";
    EXPECT_TRUE(screen.shows("Monday, June 16, –"));
    EXPECT_NEAR(screen.rect("Thursday, June 12, 2 hours").center().x(), screen.rect("Thu").center().x(), 2);

    screen.click("June 12");
    EXPECT_EQ(model->tab(), Tab::day);
    EXPECT_EQ(model->selected(), on(6, 12));
}

// The grid is one Tab stop, today, whose arrow keys go by day across and by week up and down.
TEST_F(MonthPaneTest, TheArrowKeysGoThroughTheDays) {
    record({editing(on(6, 2, 9), 7200)});
    open();
    model->openJournal();
    MonthPane pane(*model, Ink());
    const Screen screen(pane, {900, 700});
    settle();
    const QString today = "Wednesday, June 18, –";
    EXPECT_TRUE(screen.state(today).focusable);
    EXPECT_FALSE(screen.state("Tuesday, June 17, –").focusable);

    screen.find(today)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    screen.press(Qt::Key_Left);
    EXPECT_TRUE(screen.state("Tuesday, June 17, –").focused);
    screen.press(Qt::Key_Up);
    EXPECT_TRUE(screen.state("Tuesday, June 10, –").focused);
    screen.press(Qt::Key_Down);
    screen.press(Qt::Key_Right);
    EXPECT_TRUE(screen.state(today).focused);
    screen.press(Qt::Key_Right);
    EXPECT_TRUE(screen.state(today).focused) << "the grid ends at today";
}

TEST_F(PatternsPaneTest, CardsReplaceTheEmptyStateOnceThereArePatterns) {
    open();
    PatternsPane pane(*model, Ink());
    const Screen screen(pane, {900, 700});
    EXPECT_TRUE(screen.shows("Patterns appear after 7 days"));
    ASSERT_TRUE(store.setMeta("history_import", "no_access"));
    reload(true);
    EXPECT_TRUE(screen.shows("Allow Full Disk Access"));

    ASSERT_TRUE(RecordGenerator(berlin(), {}).fill(store, 28, clock.now()));
    reload(true);
    ASSERT_FALSE(model->findings().empty());
    EXPECT_TRUE(screen.shows("Your types and their hours"));
    for (const Finding& finding : model->findings())
        EXPECT_TRUE(screen.shows(finding.headline));
}

TEST(HabitsBox, ShowsTheFirstSixHabits) {
    std::vector<TypeReport::Habit> habits;
    for (const SiteTag tag : allCases<SiteTag>())
        habits.push_back({.tag = tag});
    ViewHost host([&] { return HabitsBox(habits, Ink()); });
    const Screen screen(host, {900, 500});
    EXPECT_TRUE(screen.shows(label(habits[5].tag)));
    EXPECT_FALSE(screen.shows(label(habits[6].tag)));
}

} // namespace

#include "Tessary/main-window-views/MainView.h"

#include "Tessary/looks/SkinPicker.h"
#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/widgets/controls/Menus.h"
#include "Tessary/widgets/layout/ScrollArea.h"
#include "core/looks/SkinBackdrop.h"
#include "core/records/privacy/RulesKeeper.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Screen.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>

namespace {

using Tab = TodayModel::Tab;

const QString hostileTitle = "<img src=x> a&b";

Seconds june(int day, int hour = 0, int minute = 0) { return berlinTime(2025, 6, day, hour, minute); }

// Forty days that each have a morning in the editor and an hour in the browser. It is the afternoon of Wednesday the
// 18th.
class MainViewTest : public testing::Test {
protected:
    MainViewTest() {
        for (int back = 0; back < 40; ++back) {
            const Seconds day = berlin().addDays(june(18), -back);
            record({.start = day + 9 * 3600,
                    .end = day + 12 * 3600,
                    .bundleID = "org.editor",
                    .app = "Editor",
                    .title = hostileTitle});
            record({.start = day + 14 * 3600,
                    .end = day + 15 * 3600,
                    .bundleID = "com.google.Chrome",
                    .app = "Chrome",
                    .domain = "example.org"});
        }
        model.emplace(store, clock);
        view.emplace(*model, skins, ListServices{rules});
        screen.emplace(*view, MainView::usualSize);
        loaded();
    }

    void record(const Span& span) { EXPECT_TRUE(store.insertSpan(span)); }

    void loaded() {
        EXPECT_TRUE(eventually([&] { return !model->loading(); }));
        Screen::settle();
    }

    void click(const QString& name) {
        screen->click(name);
        loaded();
    }

    ScrollArea& page() const { return *std::ranges::max(view->findChildren<ScrollArea*>(), {}, &QWidget::width); }

    void scrollTo(const QString& name) const {
        QScrollBar* bar = page().verticalScrollBar();
        bar->setValue(bar->value() + screen->rect(name).top() - 200);
    }

    QPoint onScene(double hour) const {
        return page().mapTo(&*view, QPoint(qRound(36 + (page().width() - 72) * hour / 24), 300));
    }

    TemporaryStore store;
    FakeClock clock{june(18, 16)};
    QSettings settings{store.directory() + "/settings", QSettings::IniFormat};
    SkinStore skins{settings};
    std::optional<TodayModel> model;
    RulesKeeper rules{store.directory(), NotificationCenter::shared()};
    std::optional<MainView> view;
    std::optional<Screen> screen;
};

TEST_F(MainViewTest, TheToolbarTheSidebarAndTheArrowKeysMoveThroughTheDays) {
    EXPECT_EQ(view->windowTitle(), "Velmora — Wednesday, June 18");
    EXPECT_TRUE(screen->state("Next").disabled);

    click("Previous");
    EXPECT_TRUE(screen->state("Tuesday, June 17, 4 hours").selected);
    EXPECT_TRUE(screen->shows("Day 168 of 2025"));

    click("Friday, June 13, 4 hours");
    screen->press(Qt::Key_Up);
    EXPECT_EQ(view->windowTitle(), "Velmora — Saturday, June 14");

    for (int step = 0; step < 20; ++step)
        screen->press(Qt::Key_Down);
    const QString farRow = "Sunday, May 25, 4 hours";
    EXPECT_TRUE(eventually(
        [&] { return screen->shows(farRow) && screen->rect(farRow).bottom() < screen->rect("Recording").top() - 62; }));

    click("Today");
    EXPECT_EQ(model->selected(), june(18));
}

// A screen reader hears each day that the arrows step to, as from a list view. A click on the page leaves the
// arrows with the sidebar.
TEST_F(MainViewTest, TheSidebarTellsAScreenReaderOfEachDayAndKeepsTheKeysThroughAClickOnThePage) {
    EXPECT_EQ(screen->find("Wednesday, June 18, 4 hours")->role(), QAccessible::ListItem);
    EXPECT_TRUE(screen->state("Wednesday, June 18, 4 hours").focused);
    screen->press(Qt::Key_Down);
    loaded();
    EXPECT_TRUE(screen->state("Tuesday, June 17, 4 hours").focused);
    EXPECT_FALSE(screen->state("Wednesday, June 18, 4 hours").focused);

    screen->click(onScene(3));
    screen->press(Qt::Key_Down);
    loaded();
    EXPECT_EQ(view->windowTitle(), "Velmora — Monday, June 16");
    EXPECT_TRUE(screen->state("Monday, June 16, 4 hours").focused);
}

TEST_F(MainViewTest, LensesPeriodsMonthsAndPatternsChangeTheFrame) {
    EXPECT_FALSE(screen->shows("Range"));
    click("Apps");
    EXPECT_TRUE(screen->state("Apps").selected);

    click("Range, Day");
    Screen::choose("Week");
    click("Previous");
    EXPECT_EQ(view->windowTitle(), "Velmora — Jun 5 – Jun 11");

    click("Overview");
    click("June");
    EXPECT_EQ(view->windowTitle(), "Velmora — June 2025");
    EXPECT_TRUE(screen->state("June").selected);
    EXPECT_TRUE(screen->state("Next Month").disabled);
    click("Previous Month");
    EXPECT_TRUE(screen->state("Previous Month").disabled);

    click("Patterns");
    EXPECT_EQ(view->windowTitle(), "Velmora — Patterns");
    EXPECT_FALSE(screen->shows("Overview"));
}

TEST_F(MainViewTest, TheSceneReadsOutAnHourAndOpensItsStretch) {
    screen->hover(onScene(10.51));
    EXPECT_TRUE(screen->shows("  Editor"));
    screen->hover(onScene(17));
    EXPECT_FALSE(screen->shows("  Away from screens")) << "that hour has not come yet";

    screen->click(onScene(13));
    EXPECT_EQ(model->focusStart(), std::nullopt);

    screen->click(onScene(8.8));
    loaded();
    EXPECT_TRUE(screen->state("09:00–12:00, Editor, 3 hours").expanded);
    EXPECT_TRUE(screen->texts().contains(hostileTitle));
    EXPECT_TRUE(
        eventually([&] { return page().verticalScrollBar()->value() == page().verticalScrollBar()->maximum(); }));

    const QString hint = "1 moments, point at the strip to see each one";
    screen->hover(screen->rect(hint).center() - QPoint(0, 26));
    EXPECT_FALSE(screen->shows(hint));
    EXPECT_EQ(screen->texts().count(hostileTitle), 2);

    click("09:00–12:00, Editor, 3 hours");
    EXPECT_FALSE(screen->shows("Apps and windows"));
}

// On the morning the clocks go forward, the drawing's hour under the pointer is an hour behind the clock on the wall.
TEST(MainViewOnAShortDay, TheSceneReadsTheTimeThatTheStretchListGives) {
    const auto at = [](int hour, int minute = 0) { return berlinTime(2026, 3, 29, hour, minute); };
    TemporaryStore store;
    ASSERT_TRUE(store.insertSpans({{.start = at(3), .end = at(3, 30), .bundleID = "org.after", .app = "After"},
                                   {.start = at(10), .end = at(11), .bundleID = "org.editor", .app = "Editor"}}));
    const FakeClock clock(at(20));
    QSettings settings(store.directory() + "/settings", QSettings::IniFormat);
    SkinStore skins(settings);
    TodayModel model(store, clock);
    RulesKeeper rules(store.directory(), NotificationCenter::shared());
    MainView view(model, skins, ListServices{rules});
    const Screen screen(view, MainView::usualSize);
    ASSERT_TRUE(eventually([&] { return !model.loading(); }));
    Screen::settle();

    const ScrollArea& page = *std::ranges::max(view.findChildren<ScrollArea*>(), {}, &QWidget::width);
    const auto onScene = [&](Seconds moment) {
        const double hour = (moment - at(0)) / 3600;
        return page.mapTo(&view, QPoint(qRound(36 + (page.width() - 72) * hour / 24), 300));
    };
    EXPECT_TRUE(screen.shows("03:00–03:30"));
    EXPECT_TRUE(screen.shows("10:00–11:00"));
    const auto readOut = [&](Seconds moment) {
        screen.hover(onScene(moment));
        const QAccessibleInterface* label = screen.find("  ");
        return label ? label->text(QAccessible::Name) : QString();
    };
    EXPECT_THAT(readOut(at(3, 14)).toStdString(), testing::MatchesRegex("03:1[3-5]  After"));
    EXPECT_THAT(readOut(at(10, 31)).toStdString(), testing::MatchesRegex("10:3[0-2]  Editor"));
}

TEST_F(MainViewTest, TheLongViewAndTheYearNameADayAndSelectIt) {
    scrollTo("In these 28 days");
    const QPoint ridge = screen->rect("In these 28 days").topLeft() + QPoint(400, 220);
    screen->hover(ridge);
    ASSERT_TRUE(screen->shows(" · Screens 4:00"));
    const QString named = screen->find(" · Screens 4:00")->text(QAccessible::Name);
    screen->click(ridge);
    EXPECT_TRUE(named.startsWith(berlin().date(model->selected()).toString("ddd, MMM d "))) << qPrintable(named);

    click("Today");
    scrollTo("Day 169 of 2025");
    const QPoint ruler = screen->rect("Day 169 of 2025").bottomLeft() + QPoint(0, 40);
    const auto onYear = [&](int day) { return ruler + QPoint(qRound((page().width() - 72) * (day - 0.5) / 365), 0); };
    for (const int withoutRecords : {20, 200}) {
        screen->click(onYear(withoutRecords));
        EXPECT_TRUE(screen->shows("One mark is a day"));
        EXPECT_EQ(model->selected(), june(18));
    }
    screen->click(onYear(152));
    EXPECT_TRUE(screen->shows("Sun, Jun 1 · Screens 4:00"));
    EXPECT_EQ(model->selected(), june(1));
}

TEST_F(MainViewTest, TheMinuteRefreshFollowsTodayAndLeavesScrollAndFocusAlone) {
    scrollTo("Where the Time Went");
    const int offset = page().verticalScrollBar()->value();
    auto* lane = qobject_cast<QWidget*>(screen->find("Editor, 3 hours")->object());
    lane->setFocus(Qt::TabFocusReason);

    record({.start = june(18, 16), .end = june(18, 16, 10), .bundleID = "org.editor", .app = "Editor"});
    clock.advance(600);
    view->tick();
    loaded();
    EXPECT_TRUE(screen->state("Editor, 3 hours, 10 minutes").focused);
    EXPECT_EQ(page().verticalScrollBar()->value(), offset);

    screen->press(Qt::Key_Space);
    EXPECT_EQ(model->tab(), Tab::apps);

    click("Previous");
    view->tick();
    EXPECT_FALSE(model->loading()) << "a past day does not change";
}

// In the sidebar the keys of a list go through the days; from the page's own controls they turn the page.
TEST_F(MainViewTest, TheKeyboardGoesThroughTheDaysTurnsThePageAndReachesTheSearchFromTheSidebar) {
    screen->press(Qt::Key_End);
    loaded();
    EXPECT_EQ(model->selected(), berlin().addDays(june(18), -39));
    screen->press(Qt::Key_PageUp);
    loaded();
    EXPECT_GT(model->selected(), berlin().addDays(june(18), -39));
    screen->press(Qt::Key_Home);
    loaded();
    EXPECT_EQ(model->selected(), june(18));

    for (int step = 0; step < 4 && !screen->state("14:00–15:00").focused; ++step)
        screen->press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(screen->state("14:00–15:00").focused);
    EXPECT_TRUE(view->rect().contains(screen->rect("14:00–15:00")));
    const QScrollBar* bar = page().verticalScrollBar();
    const int shown = bar->value();
    screen->press(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), std::max(shown - page().height(), 0));
    EXPECT_LT(bar->value(), shown);
    screen->press(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    screen->press(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(model->selected(), june(18));

    click("Apps");
    screen->press(Qt::Key_F, Qt::ControlModifier);
    screen->type("chr");
    EXPECT_TRUE(screen->shows("Chrome, "));
    EXPECT_FALSE(screen->shows("Editor, "));
}

TEST_F(MainViewTest, EachListTabStartsWithASearchOfItsOwn) {
    click("Apps");
    screen->press(Qt::Key_F, Qt::ControlModifier);
    screen->type("chr");
    ASSERT_FALSE(screen->shows("Editor, "));

    click("Websites");
    EXPECT_TRUE(screen->shows("example.org, "));
    EXPECT_EQ(view->findChild<QLineEdit*>()->text(), "");
    click("Apps");
    EXPECT_TRUE(screen->shows("Editor, "));
    EXPECT_TRUE(screen->shows("Chrome, "));
}

TEST_F(MainViewTest, APauseShowsInBothPlacesUntilItIsEndedOrRunsOut) {
    click("Pause");
    Screen::choose("Pause Until Tomorrow");
    EXPECT_TRUE(screen->shows("Paused · Until\u00A0Thu\u00A012:00"));
    click("Resume");
    EXPECT_EQ(TrackingRules::load(store).pausedUntil, 0);

    click("Pause");
    Screen::choose("Pause for 1 Hour");
    EXPECT_TRUE(screen->shows("Paused · Until\u00A05:00"));
    EXPECT_TRUE(screen->shows("Resume Recording"));

    clock.advance(3600);
    view->tick();
    EXPECT_FALSE(screen->shows("Resume"));

    ASSERT_TRUE(store.setMeta("paused_until", "1e300"));
    emit NotificationCenter::shared().VelmoraRulesChanged();
    Screen::settle();
    EXPECT_THAT(screen->texts(), testing::Contains("Paused")) << "an end that no weekday can name is not shown";
    click("Resume");
    EXPECT_EQ(TrackingRules::load(store).pausedUntil, 0);
}

TEST_F(MainViewTest, PickingALookClosesThePopoverAndRecoloursTheWindow) {
    click("Look");
    const auto* picker = view->findChild<SkinPicker*>();
    ASSERT_TRUE(picker);
    screen->click(picker->mapTo(&*view, QPoint(picker->width() - 20, 20)));

    EXPECT_EQ(skins.shown(), Skin::desert);
    EXPECT_FALSE(view->findChild<SkinPicker*>());
    const QImage picture = view->grab().toImage();
    EXPECT_EQ(picture.pixel(2, 2), SkinBackdrop::top(Skin::desert).rgb());
    EXPECT_EQ(picture.pixel(1170, 778), Skin(Skin::desert).ground().color().rgb());
}

TEST_F(MainViewTest, WithoutATrayTheToolbarOffersItsMenu) {
    EXPECT_FALSE(screen->shows("Menu"));
    bool quit = false;
    view->setStatusMenu([&](QMenu& menu) { addMenuItem(menu, "Quit", [&] { quit = true; }); });
    click("Menu");
    Screen::choose("Quit");
    EXPECT_TRUE(quit);
}

TEST_F(MainViewTest, TheTimelinesBarTogglesAStretchAndAnEmptyDaySaysSo) {
    model->setTab(Tab::timeline);
    EXPECT_TRUE(screen->shows("2 stretches"));

    click("14:00–15:00");
    EXPECT_TRUE(screen->shows("Websites and pages"));
    click("14:00–15:00");
    EXPECT_EQ(model->focusStart(), std::nullopt);

    model->step(-100);
    EXPECT_TRUE(screen->waitFor("No stretches this day"));
}

} // namespace

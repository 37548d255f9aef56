#include "Tessary/shell/AppDelegate.h"

#include "Tessary/looks/ApplicationIcon.h"
#include "Tessary/looks/SkinStore.h"
#include "Tessary/widgets/style/Scheme.h"
#include "tests/Tessary/shell/FindMainWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Screen.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"

#include <QSettings>

namespace {

class Delegate : public testing::Test {
protected:
    // The Monday after a 25-hour Sunday.
    FakeClock clock{berlinTime(2025, 10, 27, 10)};
    TemporaryStore store;
    QSettings settings{store.directory() + "/settings", QSettings::IniFormat};
    FakeDesktop desktop;
    AppDelegate delegate{store, settings, clock, desktop.facilities()};

    Delegate() { settings.setValue("onboardingVersion", 1); }
};

TEST_F(Delegate, theLaunchSamplesAtOnceAndAppliesTheRulesToEarlierRecords) {
    store.insertSpan({.start = 100, .end = 200, .bundleID = "a.Diary", .app = "Diary"});
    ASSERT_TRUE(TrackingRules{.hiddenApps = {"a.Diary"}}.save(store));
    desktop.show("a.Editor");
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(findMainWindow(), nullptr);

    clock.advance(5);
    delegate.tick();
    EXPECT_EQ(settings.value("lastAlive").toDouble(), clock.now());
    EXPECT_TRUE(eventually([&] { return store.spans(0, 300).at(0).app == TrackingRules::hiddenName; }));

    // The pass may still hold the database, and then the sampler writes at its next turn.
    EXPECT_TRUE(eventually([&] {
        emit desktop.windows.activated();
        return store.spans(300, clock.now()) ==
               std::vector{Span{.start = clock.now() - 5, .end = clock.now(), .bundleID = "a.Editor", .app = "Editor"}};
    }));
}

TEST_F(Delegate, withoutATrayALaunchByThePersonOpensTheWindowOnceTheFirstRunIsOver) {
    settings.setValue("onboardingVersion", 0);
    delegate.applicationDidFinishLaunching();
    delegate.openWindowUnlessInTray();
    EXPECT_EQ(findMainWindow(), nullptr) << "the first-run window is enough";

    settings.setValue("onboardingVersion", 1);
    delegate.openWindowUnlessInTray();
    ASSERT_NE(findMainWindow(), nullptr);
    EXPECT_TRUE(findMainWindow()->isVisible());
}

TEST_F(Delegate, anApplicationHiddenFromItsRowIsNoLongerNamedByTheSampler) {
    store.insertSpan({.start = clock.now() - 3600, .end = clock.now() - 600, .bundleID = "a.Diary", .app = "Diary"});
    delegate.applicationDidFinishLaunching();
    delegate.openWindow(TelemetryEvent::WindowFrom::menu);
    const Screen screen(*findMainWindow(), findMainWindow()->size());
    screen.click("Apps");
    ASSERT_TRUE(screen.waitFor("1 app"));
    screen.click("Diary, ", Qt::RightButton);
    Screen::choose("Hide This App");
    ASSERT_TRUE(screen.waitFor("Hidden, "));

    const Seconds hiddenAt = clock.now();
    desktop.show("a.Diary", "Dear diary");
    std::vector<Span> since;
    ASSERT_TRUE(eventually([&] {
        clock.advance(1);
        emit desktop.windows.activated();
        since = store.spans(hiddenAt, clock.now());
        return !since.empty();
    }));
    EXPECT_EQ(since.back(),
              (Span{.start = since.back().start, .end = since.back().end, .app = TrackingRules::hiddenName}));
}

TEST_F(Delegate, theKeyThatTheMenuShowsForTheSettingsWorksInTheWindow) {
    delegate.applicationDidFinishLaunching();
    delegate.openWindow(TelemetryEvent::WindowFrom::menu);
    Screen(*findMainWindow(), findMainWindow()->size()).press(Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* window) {
        return window->isVisible() && window->windowTitle() == "Velmora Settings";
    }));
}

// Forest has a dark ground under a light sky: the window follows the sky.
TEST_F(Delegate, aPickedLookSetsTheWindowsAppearanceAndTheApplicationsIcon) {
    const auto iconOf = [](const QIcon& icon) { return icon.pixmap(64).toImage(); };
    delegate.applicationDidFinishLaunching();
    delegate.openWindow(TelemetryEvent::WindowFrom::menu);
    const MainWindow& window = *findMainWindow();
    EXPECT_FALSE(Scheme::of(window).dark);
    EXPECT_EQ(iconOf(QGuiApplication::windowIcon()), iconOf(applicationIcon(Skin::mountain)));

    for (const auto& [skin, dark] : {std::pair<Skin, bool>{Skin::moon, true}, {Skin::forest, false}}) {
        SkinStore::shared().pick(skin);
        EXPECT_EQ(Scheme::of(window).dark, dark) << skin.rawValue().toStdString();
        EXPECT_EQ(iconOf(QGuiApplication::windowIcon()), iconOf(applicationIcon(skin)));
    }
}

TEST_F(Delegate, aClickOnTheWeeklyLetterShowsTheApplicationsOfThatWeek) {
    store.insertSpan({.start = berlinTime(2025, 10, 21, 9),
                      .end = berlinTime(2025, 10, 21, 12),
                      .bundleID = "com.microsoft.VSCode"});
    delegate.applicationDidFinishLaunching();
    ASSERT_TRUE(eventually([&] { return desktop.notifications.posted.size() == 1; }));
    emit desktop.notifications.clicked(desktop.notifications.posted[0]);

    MainWindow* window = findMainWindow();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->model().selected(), berlinTime(2025, 10, 26));
    EXPECT_EQ(window->model().range(), Place::Range::week);
    EXPECT_EQ(window->model().tab(), Place::Tab::apps);
}

} // namespace

#include "Tessary/looks/SkinStore.h"
#include "Tessary/main-window-lists/common/Pane.h"
#include "Tessary/main-window-views/MainView.h"
#include "Tessary/shell/windows/MainWindow.h"
#include "Tessary/shell/windows/Panels.h"
#include "core/records/privacy/RulesKeeper.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"

#include <QPointer>
#include <QSettings>

using testing::ElementsAre;
using From = TelemetryEvent::WindowFrom;

namespace {

class ShellWindows : public testing::Test {
protected:
    FakeClock clock{berlinTime(2025, 6, 18, 15)};
    TemporaryStore store;
    QSettings settings{store.directory() + "/settings", QSettings::IniFormat};
    int made = 0;
    QPointer<QWidget> view;

    QWidget* makeView() {
        ++made;
        return view = new QWidget;
    }
    MainWindow mainWindow() {
        return {store, settings, clock, [this](TodayModel&) { return makeView(); }};
    }
};

TEST_F(ShellWindows, theMenuBringsTheMainWindowForwardAndANotificationStartsItAfresh) {
    MainWindow window = mainWindow();
    window.open(From::menu);
    window.model().setTab(TodayModel::Tab::apps);
    window.open(From::menu);
    window.open(From::reopen);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(window.model().tab(), TodayModel::Tab::apps);

    const QRect frame = window.geometry();
    window.open(From::notification);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(window.model().tab(), TodayModel::Tab::day);
    EXPECT_EQ(window.geometry(), frame);
}

TEST_F(ShellWindows, aClosedMainWindowLoadsNothingAndRemembersItsFrame) {
    MainWindow window = mainWindow();
    window.open(From::menu);
    const QByteArray frame = window.saveGeometry();
    window.close();
    EXPECT_TRUE(eventually([&] { return !view; }));
    EXPECT_FALSE(window.model().active());
    EXPECT_EQ(settings.value("TessaryMain"), frame);

    window.open(From::menu);
    EXPECT_TRUE(window.model().active());
    EXPECT_TRUE(view && eventually([&] { return view->isVisible(); }));
}

TEST_F(ShellWindows, theMainWindowAtItsSmallestLeavesThePaneItsLeastWidth) {
    SkinStore skins(settings);
    RulesKeeper rules(store.directory(), NotificationCenter::shared());
    MainWindow window(store, settings, clock,
                      [&](TodayModel& model) { return new MainView(model, skins, ListServices{rules}); });
    window.open(From::menu);
    window.resize(1, 1);
    ASSERT_TRUE(eventually([&] { return !window.model().loading(); }));
    // Pane has no meta-object of its own.
    const QList<ViewHost*> hosts = window.findChildren<ViewHost*>();
    const auto pane = std::ranges::find_if(hosts, [](ViewHost* host) { return dynamic_cast<Pane*>(host); });
    ASSERT_NE(pane, hosts.end());
    EXPECT_TRUE(eventually([&] { return (*pane)->width() == 720; })) << (*pane)->width();
}

TEST_F(ShellWindows, theSettingsWindowKeepsItsView) {
    Panels panels(settings);
    panels.showSettings([this] { return makeView(); });
    view->window()->close();
    panels.showSettings([this] { return makeView(); });
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(view->isVisible());
}

TEST_F(ShellWindows, closingTheFlowLeadsOnOnlyAtTheFirstRun) {
    TrackedEvents events;
    Panels panels(settings);
    Action complete;
    int finished = 0;
    const auto show = [&] {
        panels.showOnboarding(
            [&](Action end) {
                complete = std::move(end);
                return makeView();
            },
            [&] { ++finished; });
    };

    show();
    show();
    EXPECT_TRUE(panels.isFirstRun()) << "replacing the window is not closing it";
    view->window()->close();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(panels.isFirstRun());

    show();
    view->window()->close();
    EXPECT_EQ(finished, 1);

    show();
    complete();
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(eventually([&] { return !view; }));
    const auto shown = TelemetryEvent::onboarding(false);
    EXPECT_THAT(events.take(), ElementsAre(shown, shown, shown, shown, TelemetryEvent::onboarding(true)));
}

} // namespace

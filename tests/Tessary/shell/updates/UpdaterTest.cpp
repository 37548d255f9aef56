#include "Tessary/shell/updates/Updater.h"

#include "platform/freedesktop/packagekit/PackageKit.h"
#include "tests/Tessary/shell/updates/MockPackageKit.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Screen.h"
#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"

#include <QTemporaryDir>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Result = TelemetryEvent::UpdateResult;

constexpr Seconds day = 24 * 3600;
constexpr uint noNetwork = 2;
constexpr uint notAuthorized = 48;
constexpr uint unsignedSource = 51;

const QString program = u"/usr/bin/velmora"_s;
const QString newer = u"velmora;1:1.1-2;amd64;main"_s;

class UpdaterTest : public testing::Test {
protected:
    UpdaterTest() {
        daemon.owners[program] = "velmora;1:1.0-1;amd64;installed";
        daemon.updates = {{MockPackageKit::normal, "velmora-extras;9;amd64;main"}, {MockPackageKit::normal, newer}};
    }

    Updater::Services services() {
        return {packages, desktop.windows, settings, clock, [this] { ++relaunches; }};
    }

    void settle() {
        ASSERT_TRUE(eventually([&] { return !updater.controller().isBusy() || relaunches > 0; }));
    }

    void runScheduleAfter(Seconds wait) {
        clock.advance(wait);
        updater.controller().checkIfDue();
        settle();
    }

    // Lets the cycle run to its end, and presses the key in each alert. Gives what the alerts said.
    std::string answerAlerts(Qt::Key key) {
        QStringList texts;
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, [&] {
            if (QWidget* alert = QApplication::activeModalWidget()) {
                const Screen screen(*alert, alert->size());
                texts << screen.texts();
                QTest::keyClick(alert->windowHandle(), key);
            }
        });
        person.start(5);
        settle();
        return texts.join(u'\n').toStdString();
    }

    std::string checkByHand(Qt::Key key = Qt::Key_Escape) {
        updater.controller().checkForUpdates();
        return answerAlerts(key);
    }

    QTemporaryDir folder;
    QSettings settings{folder.filePath("settings.conf"), QSettings::IniFormat};
    FakeClock clock{berlinTime(2025, 6, 2, 9)};
    FakeDesktop desktop;
    TrackedEvents events;
    MockPackageKit daemon;
    PackageKit packages{daemon.client(), program};
    int relaunches = 0;
    Updater updater{services(), "1.0 (1)"};
};

TEST_F(UpdaterTest, reportsTheFirstRunOfAnotherVersion) {
    const Updater same(services(), "1.0 (1)");
    EXPECT_THAT(events.take(), IsEmpty());
    const Updater updated(services(), "1.1 (2)");
    const Updater again(services(), "1.1 (2)");
    EXPECT_THAT(events.take(), ElementsAre(TelemetryEvent::updateDone("1.0 (1)")));
}

TEST_F(UpdaterTest, downloadsOnlyItselfAndInstallsOnceThePersonIsAwayWithNoWindowOpen) {
    runScheduleAfter(0);
    EXPECT_EQ(updater.pending(), "1.1");
    EXPECT_THAT(events.take(), ElementsAre(TelemetryEvent::updateCheck(Result::found)));
    const auto* timer = updater.findChild<QTimer*>();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60'000);

    desktop.windows.idle = 599;
    updater.installIfAway();
    desktop.windows.idle = 600;
    QWidget window;
    window.show();
    updater.installIfAway();
    EXPECT_FALSE(updater.controller().isBusy());

    window.close();
    QWidget trayIcon(nullptr, Qt::Window | Qt::FramelessWindowHint);
    trayIcon.show();
    updater.installIfAway();
    settle();
    EXPECT_THAT(daemon.changes,
                ElementsAre("download interactive=false " + newer, "install interactive=false " + newer));
    EXPECT_EQ(relaunches, 1);
    EXPECT_FALSE(timer->isActive());
}

TEST_F(UpdaterTest, theMenuEntryInstallsAWaitingDownloadAtOnce) {
    runScheduleAfter(0);
    EXPECT_THAT(checkByHand(), HasSubstr("Velmora 1.1 is available"));
    EXPECT_EQ(updater.pending(), "1.1");

    updater.installPending();
    EXPECT_EQ(answerAlerts(Qt::Key_Escape), "");
    EXPECT_EQ(daemon.changes.last(), "install interactive=true " + newer);
    EXPECT_EQ(relaunches, 1);
}

TEST_F(UpdaterTest, aWaitingDownloadObeysTheSwitchAndGoesOnceItIsNoLongerOffered) {
    runScheduleAfter(0);
    desktop.windows.idle = day;
    UpdatePreferences(settings).setAutoUpdate(false);
    updater.installIfAway();
    EXPECT_FALSE(updater.controller().isBusy());
    EXPECT_EQ(updater.pending(), "1.1");

    daemon.updates.clear();
    EXPECT_THAT(checkByHand(), HasSubstr("up to date"));
    EXPECT_EQ(updater.pending(), std::nullopt);
}

TEST_F(UpdaterTest, aReminderOpensTheCheckAndEndsWithItsCycle) {
    settings.setValue("automaticUpdateDownloads", false);
    runScheduleAfter(0);
    EXPECT_EQ(updater.pending(), "1.1");

    updater.installPending();
    EXPECT_THAT(answerAlerts(Qt::Key_Escape), HasSubstr("Velmora 1.1 is available"));
    EXPECT_EQ(updater.pending(), std::nullopt);
    EXPECT_THAT(daemon.changes, IsEmpty());
}

TEST_F(UpdaterTest, aSystemThatWantsAPasswordLeavesTheUpdateInTheMenu) {
    daemon.errors["install"] = notAuthorized;
    desktop.windows.idle = day;
    runScheduleAfter(0);
    updater.installIfAway();
    settle();
    updater.installIfAway();
    EXPECT_FALSE(updater.controller().isBusy());
    EXPECT_EQ(updater.pending(), "1.1");
    EXPECT_THAT(events.take(), ElementsAre(TelemetryEvent::updateCheck(Result::found)));

    daemon.errors.clear();
    updater.installPending();
    answerAlerts(Qt::Key_Return);
    EXPECT_EQ(daemon.changes.last(), "install interactive=true " + newer);
    EXPECT_EQ(relaunches, 1);
}

TEST_F(UpdaterTest, checksDailyWhileTheSwitchIsOnAndLeavesAHeldPackageAlone) {
    daemon.updates = {{MockPackageKit::blocked, newer}};
    const auto checksAfter = [&](Seconds wait) {
        runScheduleAfter(wait);
        return events.take() == std::vector{TelemetryEvent::updateCheck(Result::none)};
    };
    EXPECT_TRUE(checksAfter(0));
    EXPECT_FALSE(checksAfter(day - 60));
    EXPECT_TRUE(checksAfter(60));
    EXPECT_TRUE(checksAfter(-400 * day));
    UpdatePreferences(settings).setAutoUpdate(false);
    EXPECT_FALSE(checksAfter(2 * day));
    EXPECT_THAT(checkByHand(), HasSubstr("Velmora is up to date"));
    EXPECT_THAT(daemon.changes, IsEmpty());
}

TEST_F(UpdaterTest, askingDuringAScheduledCheckShowsItsOutcome) {
    updater.controller().checkIfDue();
    EXPECT_THAT(checkByHand(), HasSubstr("Velmora 1.1 is available"));
    EXPECT_THAT(daemon.steps, ElementsAre("search", "refresh", "list"));
}

TEST_F(UpdaterTest, aFailureIsReportedOnceAndNeverRelaunches) {
    const std::tuple<QString, uint, QString> cases[] = {{"download", unsignedSource, "signature"},
                                                        {"install", noNetwork, "network"},
                                                        {"install", MockPackageKit::crash, "other"}};
    desktop.windows.idle = day;
    for (const auto& [step, code, reason] : cases) {
        daemon.errors = {{step, code}};
        runScheduleAfter(day);
        for (int minute = 0; minute < 2; ++minute) {
            updater.installIfAway();
            settle();
        }
        EXPECT_THAT(events.take(), ElementsAre(TelemetryEvent::updateCheck(Result::found),
                                               TelemetryEvent::updateCheck(Result::error, reason)));
        EXPECT_EQ(updater.pending(), std::nullopt);
        EXPECT_EQ(relaunches, 0);
    }
}

TEST_F(UpdaterTest, listsThatCouldNotBeRefreshedCanShowAnUpdateButNotThatThereIsNone) {
    daemon.errors["refresh"] = noNetwork;
    EXPECT_THAT(checkByHand(), HasSubstr("Velmora 1.1 is available"));
    daemon.updates.clear();
    EXPECT_THAT(checkByHand(), HasSubstr("The refresh went <b>wrong</b>"));
    EXPECT_EQ(events.all().back(), TelemetryEvent::updateCheck(Result::error, "network"));
}

TEST_F(UpdaterTest, aCopyThatCannotUpdateItselfSaysSoOnlyWhenAsked) {
    daemon.owners.clear();
    runScheduleAfter(0);
    EXPECT_THAT(checkByHand(), HasSubstr("wasn't installed as a package"));
    EXPECT_THAT(daemon.steps, ElementsAre("search", "search"));

    daemon.leaveBus();
    runScheduleAfter(day);
    EXPECT_THAT(checkByHand(), HasSubstr("PackageKit, which this system doesn't have"));
    EXPECT_THAT(events.take(), IsEmpty());
}

} // namespace

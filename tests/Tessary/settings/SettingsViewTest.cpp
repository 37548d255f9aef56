#include "Tessary/settings/SettingsView.h"

#include "Tessary/recording/Notifier.h"
#include "Tessary/settings/UpdatePreferences.h"
#include "core/records/text/Language.h"
#include "platform/freedesktop/LoginItem.h"
#include "tests/Tessary/settings/SettingsFixture.h"

#include <QDir>
#include <QScopeGuard>
#include <QStandardPaths>

namespace {

using namespace testing;

using SettingsWindow = SettingsFixture;

TEST_F(SettingsWindow, EachSwitchSetsWhatItNamesAndTheLastTabIsRemembered) {
    ASSERT_TRUE(LoginItem().setEnabled(true));
    SettingsView view(services);
    const Screen screen(view);
    EXPECT_EQ(view.size(), QSize(620, 560));
    const std::vector<std::pair<QString, std::function<bool()>>> switches{
        {"Open Velmora when you log in", [] { return LoginItem().isEnabled(); }},
        {"Keep Velmora up to date", [&] { return UpdatePreferences(settings).checksAutomatically(); }},
        {"Yesterday in one line, each morning", [&] { return Notifier::morningOn(settings); }},
        {"Last week in a few lines, each Monday", [&] { return Notifier::weekOn(settings); }},
        {"Anonymous usage statistics", Telemetry::enabled}};
    for (const auto& [name, isOn] : switches) {
        if (!screen.shows(name))
            screen.click("Privacy");
        for (const bool expected : {false, true}) {
            control(view, name).click();
            EXPECT_EQ(isOn(), expected) << name.toStdString();
        }
    }

    SettingsView nextRun(services);
    EXPECT_TRUE(Screen(nextRun).shows("Your Data"));
}

TEST_F(SettingsWindow, ALoginEntryThatCannotBeWrittenIsToldAndTheSwitchShowsWhatHolds) {
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          "/autostart/com.halvorn.tessary.desktop";
    QFile::remove(entry);
    ASSERT_TRUE(QDir().mkpath(entry)) << "a folder where the entry belongs";
    const auto removeFolder = qScopeGuard([&] { QDir(entry).removeRecursively(); });
    SettingsView view(services);
    const Screen screen(view);

    answerAlert("OK");
    control(view, "Open Velmora when you log in").click();
    ASSERT_TRUE(eventually([&] { return alertTexts.contains("The login item couldn't be changed"); }));
    EXPECT_THAT(alertTexts.join(' ').toStdString(), Not(HasSubstr("disk"))) << "the records were never touched";
    EXPECT_FALSE(control(view, "Open Velmora when you log in").isChecked());
    EXPECT_FALSE(LoginItem().isEnabled());
}

TEST_F(SettingsWindow, ALanguageIsStoredOnlyOnceChosenAndAsksForAReopening) {
    SettingsView view(services);
    const Screen screen(view);
    screen.click("Language, Same as macOS");
    Screen::choose("Same as macOS");
    EXPECT_FALSE(screen.shows("Reopen Now"));

    screen.click("Language, Same as macOS");
    Screen::choose("Português (Brasil)");
    EXPECT_THAT(settings.value("AppleLanguages").toStringList(), ElementsAre("pt-BR"));

    screen.click("Language, Português (Brasil)");
    Screen::choose("Same as macOS");
    EXPECT_FALSE(settings.contains("AppleLanguages"));
    EXPECT_TRUE(screen.shows("Reopen Now"));
    EXPECT_EQ(Language::ownName("zh-Hant"), "繁體中文");
}

TEST_F(SettingsWindow, OnlyTheTabInViewKeepsATimerRunning) {
    SettingsView view(services);
    const Screen screen(view);
    const auto runningTimers = [&] { return std::ranges::count_if(view.findChildren<QTimer*>(), &QTimer::isActive); };
    screen.click("Tracking");
    screen.click("Sources");
    EXPECT_EQ(runningTimers(), 1);
    view.close();
    EXPECT_EQ(runningTimers(), 0);

    desktop.windows.trusted = false;
    view.show();
    EXPECT_EQ(screen.texts().count("Allow…"), 2);
}

} // namespace

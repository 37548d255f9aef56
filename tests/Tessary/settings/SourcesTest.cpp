#include "Tessary/importing/ImportState.h"
#include "Tessary/phone/SummarySync.h"
#include "Tessary/settings/sources/SourcesSettings.h"
#include "tests/Tessary/settings/SettingsFixture.h"

#include <QDir>

namespace {

using namespace testing;

class Sources : public SettingsFixture {
protected:
    void addDevice(const QString& id, Device::Kind kind, Seconds lastSeen) {
        ASSERT_TRUE(store.replaceDeviceSpans({id, kind, true, lastSeen}, 0, {}, lastSeen));
    }

    static constexpr QSize whole{620, 1200};
};

TEST_F(Sources, OnlyUsageStreamsThatExistAskForAnything) {
    EXPECT_EQ(Permissions::streams(), Permissions::Streams::absent);
    EXPECT_FALSE(Permissions::needsSetup(desktop.windows));
    SourcesSettings tab(services);
    const Screen screen(tab, whole);
    EXPECT_FALSE(screen.shows("Full Disk Access"));
    EXPECT_FALSE(screen.shows("Timing"));
    EXPECT_FALSE(screen.shows("Get the iPhone App"));

    // A link to itself cannot be listed, not even by root.
    const QString folder = home.path(ForeignHome::localFocus.chopped(1));
    ASSERT_TRUE(QFile::link(folder, folder));
    EXPECT_TRUE(Permissions::needsSetup(desktop.windows));
    EXPECT_TRUE(screen.waitFor("Allow Full Disk Access to see your other devices."));
    EXPECT_TRUE(screen.shows("Open Settings…"));

    ASSERT_TRUE(QFile::remove(folder) && QDir().mkdir(folder));
    EXPECT_TRUE(Permissions::fullDisk());
}

TEST_F(Sources, HealthCountsForThreeDaysAndThePhonePageFollowsTheLanguage) {
    ASSERT_TRUE(store.upsertBody({.day = "2026-01-11", .activity = BodyDay::Activity{.steps = 1}}, now));
    EXPECT_FALSE(Permissions::health(store, clock));
    ASSERT_TRUE(store.upsertBody({.day = "2026-01-12"}, now));
    EXPECT_TRUE(Permissions::health(store, clock));
    EXPECT_FALSE(Permissions::activity(store, clock));
    ASSERT_TRUE(store.upsertBody({.day = "2026-01-14", .activity = BodyDay::Activity{.steps = 1}}, now));
    EXPECT_TRUE(Permissions::activity(store, clock));

    EXPECT_EQ(Permissions::iPhoneApp(QUrl("https://v.example/"), "zh-Hant").toString(),
              "https://v.example/zh-hans/iphone");
    EXPECT_EQ(Permissions::iPhoneApp(QUrl("https://v.example"), "ja").toString(), "https://v.example/iphone");
}

TEST_F(Sources, AFailedTimingImportReturnsToItsButtonAndCanBeTriedAgain) {
    ASSERT_TRUE(store.setMeta(ImportState::backfill, ImportState::done));
    home.write(ForeignHome::timing, "not a database");
    SourcesSettings tab(services);
    const Screen screen(tab, whole);
    screen.click("Bring It In");
    settle();
    EXPECT_FALSE(screen.shows("Reading…"));
    EXPECT_TRUE(screen.shows("That didn't work"));

    ASSERT_TRUE(QFile::remove(home.path(ForeignHome::timing)));
    const Seconds start = berlinTime(2025, 11, 3, 9);
    home.writeTiming({{.start = start, .end = start + 600, .bundleID = "org.editor", .app = "Editor"}});
    dataChanges = 0;
    screen.click("Bring It In");
    settle();
    EXPECT_TRUE(screen.shows("Brought in. Your days go back to November 3."));
    EXPECT_FALSE(screen.shows("That didn't work"));
    EXPECT_GT(dataChanges, 0);
}

TEST_F(Sources, TheBackfillSaysWhatItPlaced) {
    SourcesModel model(services);
    // The job cannot write its end on its own connection while this transaction holds the store.
    ASSERT_TRUE(store.transaction([&] {
        model.runBackfill();
        EXPECT_EQ(model.state().backfill, ImportState::running);
        return true;
    }));
    settle();
    EXPECT_EQ(model.state().backfill, ImportState::done);
    EXPECT_EQ(model.backfillSummary(), "Read your browsers' history. Nothing from before Velmora needed it.");

    ASSERT_TRUE(store.setMeta(ImportState::backfillSites, "+12"));
    ASSERT_TRUE(store.setMeta(ImportState::backfillHours, "3"));
    ASSERT_TRUE(store.setMeta(ImportState::backfillSafari, ImportState::noAccess));
    EXPECT_EQ(model.backfillSummary(), "12 sites, 3 hours of past browser time, put back where they belong. Safari's "
                                       "history needs Full Disk Access.");
}

TEST_F(Sources, AButtonThatCannotHelpSaysWhy) {
    using Source = SourcesModel::Source;
    desktop.windows.trusted = false;
    SourcesModel model(services);
    model.allowWindows();
    EXPECT_TRUE(model.notice(Source::computer).startsWith("This desktop doesn't tell"));
    model.allowWebsites();
    EXPECT_TRUE(model.notice(Source::websites).startsWith("No supported browser found."));

    install(FakeDesktop::browser, "Chromium");
    install("com.brave.Browser", "Brave");
    desktop.windows.open = {FakeDesktop::browser, "com.brave.Browser", "org.mozilla.firefox"};
    model.allowWebsites();
    EXPECT_TRUE(model.notice(Source::websites).contains("Quit Brave and Chromium"));
    EXPECT_THAT(desktop.applications.launched, IsEmpty());
    desktop.windows.open.clear();
    model.allowWebsites();
    EXPECT_THAT(desktop.applications.launched, ElementsAre("com.brave.Browser"));
}

TEST_F(Sources, DevicesAndWhatThePhoneGetsCanBeSwitchedOff) {
    addDevice("watch", Device::Kind::watch, now);
    addDevice("pad", Device::Kind::iPad, now - 30 * secondsPerHour);
    addDevice("mac", Device::Kind::mac, 0);
    SourcesSettings tab(services);
    const Screen screen(tab, whole);
    EXPECT_THAT(screen.texts(),
                AllOf(IsSupersetOf({"Last seen 1 day ago", "Other Mac", "Last seen never"}), Not(Contains("watch"))));

    control(tab, "iPad").click();
    EXPECT_FALSE(store.devices()[1].included);
    EXPECT_EQ(dataChanges, 1);

    control(tab, "Include top apps and websites").click();
    control(tab, "Show my days in Velmora on iPhone").click();
    EXPECT_FALSE(control(tab, "Include top apps and websites").isEnabled());
    EXPECT_FALSE(SummarySync::on(settings));
    EXPECT_TRUE(SummarySync::names(settings));
}

TEST_F(Sources, ADeviceSwitchThatCannotBeSavedIsToldAndTakenBack) {
    addDevice("pad", Device::Kind::iPad, now);
    ASSERT_TRUE(store.connection().exec(
        "CREATE TRIGGER refuse BEFORE UPDATE ON devices BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    SourcesSettings tab(services);
    const Screen screen(tab, whole);

    answerAlert("OK");
    control(tab, "iPad").click();
    ASSERT_TRUE(eventually([&] { return alertTexts.contains("The change couldn't be saved"); }));
    EXPECT_TRUE(control(tab, "iPad").isChecked());
    EXPECT_TRUE(store.devices().at(0).included);
}

} // namespace

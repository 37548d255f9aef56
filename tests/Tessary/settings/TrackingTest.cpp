#include "Tessary/recording/Pause.h"
#include "Tessary/settings/tracking/TrackingSettings.h"
#include "platform/applications/BundleIdentifier.h"
#include "tests/Tessary/settings/SettingsFixture.h"

namespace {

using namespace testing;

class Tracking : public SettingsFixture {
protected:
    TrackingRules saved() {
        settle();
        return TrackingRules::load(store);
    }

    // Tall enough for every section.
    static constexpr QSize whole{620, 1600};
};

TEST_F(Tracking, EveryControlSavesItsRuleAndRewritesTheRecords) {
    ASSERT_TRUE(
        (TrackingRules{.hiddenApps = {"org.gone"}, .namedSites = {{"0123456789abcdef", "Therapy"}}}.save(store)));
    store.insertSpan({.start = 10, .end = 20, .bundleID = "org.chat", .app = "Chat", .title = "With Ann"});
    install("org.chat", "Chat");
    desktop.windows.open = {"org.chat"};
    TrackingSettings tab(services);
    const Screen screen(tab, whole);

    screen.click("Show org.gone again");
    screen.click("Stop naming Therapy");
    screen.click("Hide an App…");
    Screen::choose("Chat");
    for (const char* name : {"Page titles and addresses", "Window titles", "Adult sites", "Dating sites"})
        control(tab, name).click();
    screen.click("Hide a website");
    screen.type("HTTPS://www.Bank.example/login");
    screen.press(Qt::Key_Return);

    EXPECT_EQ(saved(), (TrackingRules{.hiddenApps = {"org.chat"},
                                      .hiddenSites = {"bank.example"},
                                      .privateKinds = {Sensitive::Kind::dating},
                                      .keepWindowTitles = false,
                                      .keepPages = false}));
    EXPECT_THAT(stored(), ElementsAre(Span{.start = 10, .end = 20, .app = "Hidden"}));
    EXPECT_THAT(screen.texts(), IsSupersetOf({"Chat", "bank.example"}));
    EXPECT_TRUE(screen.state("Hide").disabled);
    EXPECT_THAT(events.all(),
                ElementsAre(TelemetryEvent::tracking("hide_app"), TelemetryEvent::tracking("private_off"),
                            TelemetryEvent::tracking("private_on"), TelemetryEvent::tracking("hide_site")));
}

TEST_F(Tracking, WhatIsHiddenAlreadyOrIsNoSiteChangesNothing) {
    ASSERT_TRUE((TrackingRules{.hiddenApps = {"org.hidden"}, .hiddenSites = {"a.example"}}.save(store)));
    desktop.windows.open = {"org.Zed", "org.hidden", BundleIdentifier::own(), "org.Atlas", "org.Zed"};
    TrackingModel model(services);
    EXPECT_THAT(model.runningApps(), ElementsAre(Field(&AppIdentity::name, "Atlas"), Field(&AppIdentity::name, "Zed")));

    model.hideApp("org.hidden");
    for (const char* typed : {"", "nodot", "two words.example", "www.a.example"}) {
        model.newSite = typed;
        model.addSite();
        EXPECT_EQ(model.newSite, typed);
    }
    EXPECT_TRUE(rules.isIdle());
}

TEST_F(Tracking, EditsNeitherWaitForABusyStoreNorUndoWhatWasSetElsewhere) {
    TrackingModel model(services);
    const TrackingRules elsewhere{.pausedUntil = now + 600, .hiddenSites = {"a.example"}};
    ASSERT_TRUE(store.transaction([&] {
        for (const char* typed : {"M", "Me", "Me "}) {
            model.setAutoLabel(typed);
            model.refresh();
            EXPECT_EQ(model.rules().autoLabel, typed);
        }
        return elsewhere.save(store);
    }));

    TrackingRules expected = elsewhere;
    expected.autoLabel = "Me ";
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(model.rules(), expected);
}

TEST_F(Tracking, WithNoOtherAppOpenHidingOneSaysThereIsNothingToHide) {
    desktop.windows.open = {};
    TrackingSettings tab(services);
    const Screen screen(tab, whole);

    answerAlert("OK");
    screen.click("Hide an App…");
    ASSERT_TRUE(eventually([&] { return alertTexts.contains("No other apps are open"); }));
    EXPECT_EQ(saved(), TrackingRules{});
}

TEST_F(Tracking, ARuleThatCannotBeSavedIsToldAndTakenBack) {
    store.insertSpan({.start = 10, .end = 20, .title = "Kept"});
    TrackingSettings tab(services);
    const Screen screen(tab, whole);
    refuseSettings();

    answerAlert("OK");
    control(tab, "Window titles").click();
    ASSERT_TRUE(eventually([&] { return alertTexts.contains("The change couldn't be saved"); }));
    EXPECT_TRUE(control(tab, "Window titles").isChecked());
    EXPECT_THAT(stored(), ElementsAre(Field(&Span::title, "Kept")));

    control(tab, "Pause 1 Hour").click();
    EXPECT_TRUE(screen.waitFor("Resume")) << "a pause holds even so";
}

TEST_F(Tracking, ThePauseShowsAtOnceAndEndsByItself) {
    TrackingSettings tab(services);
    const Screen screen(tab, whole);
    screen.click("Until Tomorrow");
    EXPECT_TRUE(screen.shows("Paused until Thu 12:00"));
    screen.click("Resume");
    Pause::pause(store, 3600, clock);
    EXPECT_TRUE(screen.shows("Paused until 4:00"));
    clock.advance(3600);
    EXPECT_TRUE(screen.waitFor("Pause 1 Hour"));
}

TEST_F(Tracking, AllowingABrowserStartsItOrAsksForItToBeReopened) {
    const QString id = FakeDesktop::browser;
    install("org.mozilla.firefox", "Firefox");
    install(id, "Chromium");
    install("com.brave.Browser", "Brave");
    TrackingModel model(services);
    using Entry = BrowserConsent::Entry;
    EXPECT_THAT(model.browsers(), ElementsAre(Entry{"com.brave.Browser", "Brave"}, Entry{id, "Chromium"}));

    desktop.tabs.hasBus = false;
    model.allow(id);
    EXPECT_TRUE(model.notice(id).contains("at-spi2-core"));
    desktop.tabs.hasBus = true;
    model.allow(id);
    EXPECT_EQ(model.notice(id), "");
    desktop.windows.open = {id};
    model.allow(id);
    EXPECT_TRUE(model.notice(id).contains("Quit Chromium"));
    EXPECT_THAT(desktop.applications.launched, ElementsAre(id));

    desktop.tabs.reachable = {id};
    model.refresh();
    EXPECT_EQ(model.browsers().back().allowed, true);
    EXPECT_EQ(model.notice(id), "");
}

} // namespace

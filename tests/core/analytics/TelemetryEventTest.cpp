#include "core/analytics/TelemetryEvent.h"

#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"

using Event = TelemetryEvent;

TEST(TelemetryEvent, sendsOnlyBucketsAndListedWords) {
    const QString secret = "secret.example";
    const std::pair<Event, std::string> cases[] = {
        {Event::windowOpen(Event::WindowFrom::firstRun), "window_open from=first_run"},
        {Event::drawerOpen(secret), "drawer_open metric=other"},
        {Event::weekToggle(true), "week_toggle week=last"},
        {Event::tabOpen("Today"), "tab_open tab=today"},
        {Event::tabOpen("Settings"), "tab_open tab=other"},
        {Event::tracking("Pause"), "tracking_change what=other"},
        {Event::morningLine(true), "morning_line has_body=true"},
        {Event::bodySync(Event::SyncResult::ok, 6), "body_sync days_bucket=1-6 result=ok why=none"},
        {Event::bodySync(Event::SyncResult::fail, 7, Event::SyncError::network),
         "body_sync days_bucket=7-14 result=fail why=network"},
        {Event::historyImport(Event::HistoryResult::noAccess, 14), "history_import days_bucket=7-14 result=no_access"},
        {Event::findingsShown(12), "findings_shown count=3"},
        {Event::onboarding(false), "onboarding stage=shown"},
        {Event::firstValue(0, 57), "first_value_seen days_bucket=0 uncategorized_pct=50"},
        {Event::firstValue(15, 114), "first_value_seen days_bucket=15+ uncategorized_pct=100"},
        {Event::typeChanged(secret), "type_changed kind=app"},
        {Event::typeFilter("ai"), "type_filter type=ai"},
        {Event::typeFilter(secret), "type_filter type=other"},
        {Event::skin("moon", false), "skin_change how=use skin=moon"},
        {Event::skin(secret, true), "skin_change how=preview skin=other"},
        {Event::appActive({6, 7, 0.5, true, false, true, false}),
         "app_active disk=true health=false history=7-29 install_age=1-6 iphone=true recorded=under_1h websites=false"},
        {Event::appActive({89, 90, 4}),
         "app_active disk=false health=false history=90+ install_age=30-89 iphone=false recorded=4h+ websites=false"},
        {Event::uncleanExit(secret), "unclean_exit reason=other"},
        {Event::updateCheck(Event::UpdateResult::error), "update_check reason=none result=error"},
        {Event::updateCheck(Event::UpdateResult::error, secret), "update_check reason=other result=error"},
        {Event::updateDone("1.4.2 (1203)"), "update_done from_version=1.4.2 (1203)"},
        {Event::updateDone("1.4"), "update_done from_version=other"},
        {Event::updateDone("1.4 (12)\n"), "update_done from_version=other"},
        {Event::appOpen(), "app_open"},
    };
    // Through the client, so that a key missing from the allowed ones shows too.
    TrackedEvents tracked;
    for (const auto& [event, sent] : cases) {
        Telemetry::shared().track(event);
        EXPECT_EQ(testing::PrintToString(tracked.take().at(0)), sent);
    }
}

TEST(TelemetryEvent, explainsUpdateFailures) {
    const std::pair<int, OptionalText> cases[] = {{27, std::nullopt}, {17, std::nullopt}, {2, "network"},
                                                  {37, "feed"},       {30, "signature"},  {58, "install"},
                                                  {7, "location"},    {999, "other"}};
    for (const auto& [code, reason] : cases)
        EXPECT_EQ(Event::updateFailure(Event::packageKitDomain, code), reason) << code;
    EXPECT_EQ(Event::updateFailure(Event::networkDomain, 27), "network");
    EXPECT_EQ(Event::updateFailure("elsewhere", 27), "other");
}

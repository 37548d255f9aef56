"""The updater's place in the launch and in the menu."""

from harness import AnalyticsService, Scenario, StatusNotifierHost, wait_for


class Updates(Scenario):
    def test_a_new_version_is_reported_and_a_check_is_answered_without_packagekit(self):
        analytics = AnalyticsService(self.session)
        self.velmora.configure("Configuration", analyticsEndpoint=analytics.address, analyticsKey="key")
        self.velmora.configure(lastVersion="0.9 (7)")
        tray = StatusNotifierHost(self.session)
        self.velmora.start()
        done = wait_for(lambda: [event for event in analytics.events if event["event"] == "update_done"], "the event")
        self.assertEqual(done[0]["properties"]["from_version"], "0.9 (7)")

        tray.choose("Check for Updates…")
        wait_for(lambda: self.velmora.settings().has_option("General", "lastUpdateCheck"), "the check")
        wait_for(self.screen.windows, "the answer")
        self.velmora.quit()
        self.assertNotIn("update_check", analytics.names())

"""The launch, the tray, the login item, notifications and analytics."""

import contextlib
import os
import pathlib
import subprocess
import time

from harness import AnalyticsService, Dunst, Scenario, StatusNotifierHost, wait_for


class Launch(Scenario):
    def test_without_a_display_it_says_so(self):
        result = subprocess.run([self.velmora.program], env={**self.session.env, "DISPLAY": ""}, capture_output=True,
                                text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\Avelmora: there is no display.*\n\Z")

    def test_a_store_that_cannot_be_opened_gives_the_alert_and_ends_the_launch(self):
        self.velmora.database.mkdir(parents=True)
        process = self.velmora.launch()
        self.screen.activate("")
        self.screen.xdotool("key", "Return")
        self.assertEqual(process.wait(60), 1)
        self.assertFalse((self.session.home / ".config/autostart").exists())

    def test_where_there_is_no_tray_the_person_who_starts_it_gets_the_window(self):
        self.velmora.start(at_login=False)
        self.screen.close("Velmora")
        self.velmora.quit()
        since = self.velmora.log_length()
        self.velmora.start()
        # By then a window shown at the launch would have been up for a while.
        self.velmora.wait_for_samples(since, count=2)
        self.assertNotIn("Velmora", "".join(self.screen.windows().values()), "at login nobody waits for a window")
        login_item = self.session.home / ".config/autostart/com.halvorn.tessary.desktop"
        self.assertIn("--at-login", login_item.read_text())
        self.velmora.quit()

    def test_a_shared_folder_that_hangs_does_not_hold_the_quit(self):
        # Opening a pipe that nobody writes to waits for ever, as a network mount whose server is gone does.
        cloud = self.session.home / ".local/share/VelmoraLink/cloud"
        cloud.mkdir(mode=0o700, parents=True)
        os.mkfifo(cloud / "link-v1.json", 0o600)
        self.screen.open_terminal("notes")
        self.velmora.start().wait_for_span(title="notes")
        wait_for(self._waits_for_a_writer, "the look-up of the key")

        quitting = time.time()
        self.velmora.process.terminate()
        self.assertEqual(self.velmora.process.wait(2), 0)
        self.assertEqual(self.velmora.query("PRAGMA integrity_check"), [{"integrity_check": "ok"}])
        self.assertGreaterEqual(self.velmora.spans(title="notes")[-1]["end"], quitting)

    def _waits_for_a_writer(self):
        """Whether a thread of the program waits in opening a pipe that has no writer."""
        for task in pathlib.Path(f"/proc/{self.velmora.process.pid}/task").iterdir():
            with contextlib.suppress(FileNotFoundError):
                if (task / "wchan").read_text() == "wait_for_partner":
                    return True
        return False

    def test_only_a_kill_is_an_unclean_exit_and_the_persons_switches_hold(self):
        analytics = AnalyticsService(self.session)
        self.velmora.configure("Configuration", analyticsEndpoint=analytics.address, analyticsKey="key")
        self.velmora.start()
        wait_for(lambda: sorted(analytics.names()) == ["app_active", "app_open", "history_import"], "the first events")
        self.velmora.process.kill()
        self.velmora.process.wait()

        login_item = self.session.home / ".config/autostart/com.halvorn.tessary.desktop"
        refusal = login_item.read_text().replace("Hidden=false", "Hidden=true")
        self.assertIn(self.velmora.program, refusal)
        login_item.write_text(refusal)
        self.velmora.start()
        wait_for(lambda: sorted(analytics.names()[3:]) == ["app_open", "unclean_exit"], "the events after the kill")
        self.assertEqual(login_item.read_text(), refusal)
        self.velmora.quit()
        self.assertFalse(self.velmora.settings().has_option("General", "runningSince"))

        self.velmora.settings_file.with_name("com.halvorn.tessary.conf").write_text("analyticsEnabled=false\n")
        self.screen.open_terminal("notes")
        self.velmora.start().wait_for_span(title="notes")
        time.sleep(0.5)
        self.assertEqual(len(analytics.events), 5)

        # A logout takes the display away.
        self.screen.server.terminate()
        self.velmora.process.wait(60)
        self.assertFalse(self.velmora.settings().has_option("General", "runningSince"))


class Tray(Scenario):
    def test_the_menu_of_a_panel_that_comes_up_late(self):
        # The tray allows for this leak too, but too late for a program that is already running.
        self.session.ignore_leaks_in("libQt6DBus")
        self.screen.open_terminal("notes")
        self.velmora.start().wait_for_span(title="notes")
        tray = StatusNotifierHost(self.session)
        self.assertEqual(tray.tooltip(), "0m")

        tray.choose("Pause for 1 Hour")
        wait_for(lambda: tray.tooltip() == "Paused", "the pause")
        self.screen.open_terminal("diary")
        self.velmora.wait_for_samples(self.velmora.log_length())
        resumed = time.time()
        tray.choose("Resume Recording")
        self.assertGreaterEqual(self.velmora.wait_for_span(title="diary")["start"], resumed)

        tray.choose("Open Velmora…")
        self.screen.close("Velmora")
        tray.choose("Quit Velmora")
        self.assertEqual(self.velmora.process.wait(60), 0)

    def test_the_panel_shows_awkward_names_as_they_are(self):
        self.velmora.start().quit()
        now = time.time()
        for name, bundle in ("R&D_Tool", "com.example.rd"), ("steam_app_570", "steam_app_570"), ("A__&&B", "ab"):
            self.velmora.query("INSERT INTO spans (start, end, kind, bundle_id, app) VALUES (?, ?, 'active', ?, ?)",
                               now - 3 * 3600, now - 2 * 3600, bundle, name)
        tray = StatusNotifierHost(self.session)
        self.velmora.start()
        shown = {tray.shown(label) for label in tray.open_menu()}
        self.assertLessEqual({"R&D_Tool  1h", "steam_app_570  1h", "A__&&B  1h", "Pause for 1 Hour"}, shown)

    def test_a_click_on_an_embedded_icon_opens_the_menu(self):
        self.screen.start_tray()
        self.velmora.start()
        self.screen.click_tray_icon(
            lambda: self.screen.xdotool("search", "--onlyvisible", "--class", "velmora").count("\n"), "the menu")
        self.screen.xdotool("key", "Down", "Return")
        self.screen.find("Velmora")


class Notifications(Scenario):
    hour = 10

    def test_the_morning_line_opens_the_window(self):
        dunst = Dunst(self.session)
        self.velmora.configure(morningLineOn="false", weekLetterOn="false")
        self.velmora.start().quit()
        yesterday = time.time() - 24 * 3600
        self.velmora.query("INSERT INTO spans (start, end, kind, bundle_id, app) VALUES (?, ?, 'active', ?, 'Code')",
                           yesterday, yesterday + 3 * 3600, "com.microsoft.VSCode")
        self.velmora.configure(morningLineOn="true")
        self.velmora.start()
        wait_for(dunst.shown, "the banner")
        dunst.click()
        self.screen.find("Velmora")
        self.assertIn("3:00", dunst.dismiss_all()["Yesterday"])

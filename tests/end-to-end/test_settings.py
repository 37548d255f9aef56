"""The first run and the settings, used from the keyboard."""

import csv
import re
import time
from datetime import datetime

from harness import Scenario, SettingsPortal, StatusNotifierHost, wait_for


class Settings(Scenario):
    def open_settings(self, tab):
        self.velmora.configure(settingsTab=tab)
        self.tray = StatusNotifierHost(self.session)
        self.velmora.start()
        self.tray.choose("Settings…")
        self.screen.activate("Velmora Settings")

    def press(self, *keys):
        self.screen.xdotool("key", "--delay", "100", *keys)

    def test_the_first_run_leads_to_the_main_window_and_happens_once(self):
        self.velmora.configure(onboardingVersion=0)
        self.velmora.start()
        welcome = self.screen.activate("Welcome to Velmora")
        wait_for(lambda: self.press("Return") or welcome not in self.screen.windows(), "the last page")
        self.screen.find("Velmora")
        self.velmora.quit()
        self.assertEqual(self.velmora.settings().get("General", "onboardingVersion"), "1")

    def test_the_export_reads_back_as_it_was_stored_and_deleting_leaves_no_trace(self):
        self.open_settings("privacy")
        title = 'Zoë\'s "plan",\r\nfor 日本 🙂'
        self.velmora.query("INSERT INTO spans(start, end, kind, app, title) VALUES(1700000000.5, 1700000060.4, "
                           "'active', 'Editor', ?)", title)

        self.press("shift+Tab", "shift+Tab", "shift+Tab", "space")
        self.screen.activate("Export")
        self.press("Return")
        exported = wait_for(lambda: next(self.session.home.glob("Velmora *.csv"), None), "the file")
        with open(exported, newline="", encoding="utf-8") as file:
            row = next(csv.DictReader(file, strict=True))
        self.assertEqual([datetime.fromisoformat(row.pop(key)).timestamp() for key in ("start", "end")],
                         [1700000000, 1700000060])
        self.assertEqual(row, {"seconds": "59", "state": "active", "device": "This Mac", "app": "Editor",
                               "bundle_id": "", "window_title": title, "url": "", "domain": ""})

        settings = self.screen.activate("Velmora Settings")
        asked = time.time()
        self.press("Tab", "Tab", "space")
        wait_for(lambda: self.screen.xdotool("getactivewindow") not in ("", settings), "the question")
        self.press("shift+Tab", "space")
        wait_for(lambda: not self.velmora.has_on_disk("plan"), "the deletion")
        self.velmora.wait_for_span(after=asked)
        self.assertGreaterEqual(min(span["start"] for span in self.velmora.spans()), asked)

    def test_the_window_follows_the_desktop_into_the_dark_and_back(self):
        portal = SettingsPortal(self.session, SettingsPortal.DARK)
        self.open_settings("general")
        wait_for(lambda: self.screen.is_dark("Velmora Settings"), "a dark window")
        portal.change(SettingsPortal.NO_PREFERENCE)
        wait_for(lambda: not self.screen.is_dark("Velmora Settings"), "a light window")

    def test_reopening_comes_back_in_the_chosen_language(self):
        self.open_settings("general")
        # Keys pressed before the menu is there would go to the window; a slow build takes a while to open it.
        self.press("shift+Tab", "space")
        wait_for(self.screen.menu_is_open, "the languages")
        # It opens on the language chosen, the system's, and German is six below it.
        self.press(*["Down"] * 6, "Return")
        wait_for(lambda: not self.screen.menu_is_open(), "the menu to close")
        self.press("Tab", "space")
        self.assertEqual(self.velmora.process.wait(60), 0)
        self.assertEqual(self.velmora.settings().get("General", "AppleLanguages"), "de")

        wait_for(lambda: self.velmora.settings().has_option("General", "runningSince"), "the new copy")
        self.velmora.launch().wait(60)
        wait_for(lambda: any(re.search(r", \d+\. ", title) for title in self.screen.windows().values()),
                 "a German date in the window's title")
        self.tray.choose(list(self.tray.open_menu())[-1])
        wait_for(lambda: not self.velmora.settings().has_option("General", "runningSince"), "the new copy to quit")

"""Windows, the browser and idleness under sway. plasma_and_gnome.py runs the same under the other compositors."""

import secrets
import time

from harness import Chromium, Scenario, Sway, start_accessibility_bus

IDLE_AFTER = 120


class WaylandRecording(Scenario):
    desktop = Sway

    def test_windows_are_followed_as_they_open_change_and_close(self):
        self.screen.set_up()
        notes = self.screen.open_window("org.example.Notes", "- Grüße “世界”")
        self.velmora.start().wait_for_span(kind="active", bundle_id="org.example.Notes", title="Grüße “世界”")
        notes.retitle("inbox")
        self.velmora.wait_for_span(bundle_id="org.example.Notes", title="inbox")

        mail = self.screen.open_window("mail", "inbox")
        self.velmora.wait_for_span(bundle_id="linux.mail", title="inbox")
        self.screen.press_key()
        self.assertEqual(self.velmora.launch().wait(60), 0)
        self.velmora.wait_for_span(bundle_id="com.halvorn.tessary")
        self.velmora.process.kill()
        self.velmora.process.wait()

        self.velmora.start().wait_for_span(after=self.velmora.spans(bundle_id="com.halvorn.tessary")[-1]["end"],
                                           bundle_id="linux.mail")
        closed = time.time()
        mail.close()
        self.velmora.wait_for_span(after=closed, bundle_id="org.example.Notes")
        self.velmora.quit()
        self.assertEqual(self.screen.running(), ["org.example.Notes"])
        self.assertEqual(self.velmora.query("SELECT * FROM input_minutes"), [])

    def test_pages_are_recorded_and_private_windows_are_not(self):
        self.screen.set_up()
        start_accessibility_bus(self.session)
        self.velmora.start()
        browser = Chromium(self.session, *self.screen.chromium_switches)
        address = browser.open("daily-news")
        self.velmora.wait_for_span(bundle_id="org.chromium.Chromium", url=address, domain="127.0.0.1")

        # The second has the very title of the ordinary window.
        surprise = f"surprise-{secrets.token_hex(4)}"
        for page in (surprise, "daily-news"):
            self.screen.open_window("notes", f"before {len(page)}")
            before = self.velmora.wait_for_span(title=f"before {len(page)}")
            browser.open(page, "--incognito")
            self.velmora.wait_for_span(after=before["start"], domain="·incognito", title=None, url=None)

        self.velmora.quit()
        self.assertEqual(self.velmora.query("SELECT * FROM spans WHERE id > ? AND url NOT NULL", before["id"]), [])
        self.assertFalse(self.velmora.leaves_trace(surprise))


class WaylandIdle(Scenario):
    desktop = Sway

    def test_idleness_begins_at_the_last_input_and_ends_at_the_next(self):
        self.screen.set_up()
        self.screen.open_window("notes", "notes")
        self.velmora.start().wait_for_span(title="notes")
        time.sleep(4)
        before = time.time()
        self.screen.press_key()
        after = time.time()

        time.sleep(IDLE_AFTER - 5)
        self.assertEqual(self.velmora.spans(kind="idle"), [])
        idle = self.velmora.wait_for_span(kind="idle", bundle_id="linux.notes", title=None)
        self.assertTrue(before - 1 < idle["start"] < after + 2, f"{idle} after input between {before} and {after}")
        self.screen.press_key()
        self.velmora.wait_for_span(after=idle["end"], kind="active", title="notes")

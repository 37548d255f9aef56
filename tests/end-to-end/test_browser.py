"""A real Chromium's front tab, and what must never be kept of it."""

import signal
import time

from harness import SAMPLE_PERIOD, Chromium, Scenario, renamed_copy, start_accessibility_bus, wait_for

CHROMIUM = "org.chromium.Chromium"


class Browsing(Scenario):
    def test_pages_are_recorded_and_private_windows_are_not_in_any_language(self):
        start_accessibility_bus(self.session)
        self.velmora.start()
        browser = Chromium(self.session, language="ja")
        address = browser.open("daily-news")
        self.screen.activate("daily-news")
        page = self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address, domain="127.0.0.1")
        self.assertTrue(page["title"].startswith("daily-news"))

        browser.open("surprise-present", "--incognito")
        self.screen.activate("surprise-present")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, domain="·incognito", title=None, url=None)
        returned = time.time()
        self.screen.activate("daily-news")
        self.velmora.wait_for_span(after=returned, url=address)

        # Two windows with one title cannot be told apart, so both count as private.
        ordinary = self.screen.find("daily-news")
        browser.open("daily-news", "--incognito")
        twin = wait_for(lambda: {id for id, title in self.screen.windows().items() if title == page["title"]} - {ordinary},
                        "the private twin").pop()
        self.velmora.wait_for_span(after=returned, domain="·incognito")
        returned = time.time()
        self.session.run("wmctrl", "-i", "-c", twin)
        self.velmora.wait_for_span(after=returned, url=address)

        # The browser hangs: its span goes on, and other windows are recorded as ever.
        browser.process.send_signal(signal.SIGSTOP)
        hung = time.time()
        wait_for(lambda: self.velmora.spans(url=address)[-1]["end"] > hung, "the hung browser's span to grow")
        self.screen.open_terminal("notes")
        self.velmora.wait_for_span(title="notes")

        self.velmora.quit()
        self.assertTrue(self.velmora.has_on_disk("daily-news"))
        self.assertFalse(self.velmora.has_on_disk("surprise-present"))

    def test_a_browser_under_a_window_class_of_its_own_is_still_the_browser(self):
        start_accessibility_bus(self.session)
        self.velmora.start()
        browser = Chromium(self.session, "--class=WorkBrowser")
        address = browser.open("work-notes")
        self.screen.activate("work-notes")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address, domain="127.0.0.1")

        browser.open("classincog-FFFF", "--incognito")
        self.screen.activate("classincog-FFFF")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, domain="·incognito", title=None, url=None)
        self.velmora.quit()
        self.assertFalse(self.velmora.has_on_disk("classincog-FFFF"))

    def test_a_private_window_that_takes_an_ordinary_windows_title_is_never_taken_for_it(self):
        start_accessibility_bus(self.session)
        self.velmora.start()
        # The private page shows the ordinary page's title and its own in turn, several times a second, so that its
        # name on the bus is often a title behind the window's.
        flipping = ("<title>{name}</title><script>const own = '{name}'; if (own != 'shared') {"
                    " const flip = () => { document.title = document.title == own ? 'shared' : own;"
                    " setTimeout(flip, 150 + Math.random() * 400); }; flip(); }</script>")
        browser = Chromium(self.session, page=flipping)
        address = browser.open("shared")
        ordinary = self.screen.activate("shared")
        self.velmora.wait_for_span(url=address)
        browser.open("hush-9F2C", "--incognito")
        secret = wait_for(lambda: next((id for id, title in self.screen.windows().items()
                                        if title.startswith("hush-9F2C")), None), "the private window")
        in_front = []
        for _ in range(4):
            for window, lasts in (ordinary, 2.5), (secret, 6):
                self.screen.xdotool("windowactivate", window)
                in_front.append((window, time.time(), lasts))
                time.sleep(lasts)
        self.velmora.quit()
        spans = self.velmora.spans(bundle_id=CHROMIUM)
        self.assertEqual([], [span for span in spans if "hush" in (span["title"] or "")], spans)
        # While the private window is in front no span of the ordinary one goes on; a sample may come just before it.
        for window, shown, lasts in in_front:
            if window == secret:
                self.assertEqual([], [span for span in spans if span["url"] and span["end"] > shown + 1
                                      and span["start"] < shown + lasts], (shown, spans))
        self.assertTrue(any(span["domain"] == "·incognito" for span in spans), spans)
        self.assertFalse(self.velmora.has_on_disk("hush-9F2C"))

    def test_a_private_window_under_a_class_of_its_own_keeps_no_title_whatever_runs_it(self):
        start_accessibility_bus(self.session)
        self.velmora.start()
        # A copy of the browser under another name, and a browser in a process namespace of its own, as sandboxes
        # run it: its windows give a process id that means nothing here.
        renamed = Chromium(self.session, "--class=Work", profile="renamed",
                           program=renamed_copy(self.session.home / "copy", "work-browser"))
        address = renamed.open("copied-notes")
        self.screen.activate("copied-notes")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address)
        renamed.open("copied-FFFF", "--incognito")
        sandboxed = Chromium(self.session, "--class=Work", profile="sandboxed",
                             prefix=("unshare", "--pid", "--fork", "--mount-proc"))
        sandboxed.open("boxed-FFFF", "--incognito")
        for title in "copied-FFFF", "boxed-FFFF":
            shown = time.time()
            self.screen.activate(title)
            self.velmora.wait_for_span(after=shown, bundle_id=CHROMIUM, title=None, url=None)
            time.sleep(2 * SAMPLE_PERIOD)
        self.velmora.quit()
        self.assertEqual([], [span for span in self.velmora.spans() if "FFFF" in (span["title"] or "")])
        self.assertFalse(self.velmora.has_on_disk("FFFF"))

    def test_a_title_that_changes_all_the_time_keeps_its_site_and_a_private_one_stays_private(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging="velmora.tabs.debug=true")
        # A new title every second, as a clock or a count shows it. The window and its name on the bus take each title
        # at not quite the same moment: a look that falls in between cannot tell the window apart, and keeps neither
        # title nor address. What each look weighed is logged, without titles.
        ticker = ("<title>{name}</title>"
                  "<script>let n = 0; setInterval(() => document.title = '{name} ' + n++, 1000)</script>")
        browser = Chromium(self.session, page=ticker)
        for name, switches in ("live-scores", []), ("secret-scores", ["--incognito"]):
            address = browser.open(name, *switches)
            shown = time.time()
            self.screen.activate(name)
            # Each look is a chance to tell the window apart, which a busy machine can spoil; once told apart, it stays.
            private = bool(switches)
            mark = {"domain": "·incognito"} if private else {"url": address}
            first = self.velmora.wait_for_span(after=shown, bundle_id=CHROMIUM, **mark)
            time.sleep(8 * SAMPLE_PERIOD)
            spans = [span for span in self.velmora.spans(bundle_id=CHROMIUM) if span["start"] >= shown]
            later = [span for span in spans if span["start"] >= first["start"]]
            self.assertEqual([], [span for span in later if any(span[key] != mark[key] for key in mark)], spans)
            if private:
                self.assertEqual([], [span for span in spans if span["title"] or span["url"]], spans)
        self.velmora.quit()
        self.assertFalse(self.velmora.has_on_disk("secret-scores"))

    def test_a_browser_that_cannot_be_asked_gives_no_title(self):
        start_accessibility_bus(self.session, enabled=False)
        Chromium(self.session).open("surprise-present", "--incognito")
        Chromium(self.session, "--class=WorkBrowser", profile="work").open("classincog-FFFF", "--incognito")
        self.screen.open_terminal("notes")
        self.velmora.start()
        for title in "surprise-present", "notes", "classincog-FFFF":
            activated = time.time()
            self.screen.activate(title)
            self.velmora.wait_for_span(after=activated, **({"title": "notes"} if title == "notes" else
                                                           {"bundle_id": CHROMIUM, "title": None, "url": None}))
        self.velmora.quit()
        self.assertFalse(self.velmora.has_on_disk("surprise-present"))
        self.assertFalse(self.velmora.has_on_disk("classincog-FFFF"))

"""A real Chromium's front tab, and what must never be kept of it.

Each class is a test of its own, which runs beside the others with browsers of its own: the long scenarios are kept
apart, so that no one class takes long.
"""

import os
import secrets
import signal
import time

from harness import SAMPLE_PERIOD, Chromium, Scenario, renamed_copy, start_accessibility_bus, wait_for

CHROMIUM = "org.chromium.Chromium"
# Every category, so that whatever the program logs is searched for private titles too.
ALL_LOGS = "velmora.*=true"
# Each run's private pages have names of their own, which no other file can hold by chance.
RUN = secrets.token_hex(4)
SURPRISE = f"surprise-{RUN}"
SECRET_SCORES = f"secret-scores-{RUN}"
CLASS_INCOGNITO = f"classincog-{RUN}"
FLIPPING = f"hush-{RUN}"
COPIED = f"copied-{RUN}"
BOXED = f"boxed-{RUN}"
# A new title every second, as a clock or a count shows it. The window and its name on the bus take each title at not
# quite the same moment: a look that falls in between cannot tell the window apart, and keeps neither title nor
# address.
TICKER = "<title>{name}</title><script>let n = 0; setInterval(() => document.title = '{name} ' + n++, 1000)</script>"


def watch_ticking_pages(scenario, browser, activate=None):
    """An ordinary and then a private window on a ticking page, each in front for a while. `activate` brings a window
    to the front by its title, where a new window does not take the front by itself."""
    for name, switches in ("live-scores", []), (SECRET_SCORES, ["--incognito"]):
        address = browser.open(name, *switches)
        shown = time.time()
        if activate:
            activate(name)
        # Each look is a chance to tell the window apart, which a busy machine can spoil; once told apart, it stays.
        private = bool(switches)
        mark = {"domain": "·incognito"} if private else {"url": address}
        first = scenario.velmora.wait_for_span(after=shown, bundle_id=CHROMIUM, **mark)
        watched = first["start"] + 8 * SAMPLE_PERIOD
        wait_for(lambda: any(span["end"] >= watched for span in scenario.velmora.spans(bundle_id=CHROMIUM)),
                 f"eight samples of the {'private' if private else 'ordinary'} ticking page",
                 seconds=16 * SAMPLE_PERIOD)
        spans = [span for span in scenario.velmora.spans(bundle_id=CHROMIUM) if span["start"] >= shown]
        later = [span for span in spans if span["start"] >= first["start"]]
        scenario.assertEqual([], [span for span in later if any(span[key] != mark[key] for key in mark)], spans)
        if private:
            # The window left behind may be sampled once more before the new one takes the front, under its own title.
            scenario.assertEqual([], [span for span in later if span["title"] or span["url"]], spans)
            scenario.assertEqual([], [span for span in spans if name in (span["title"] or "")], spans)
    scenario.velmora.quit()
    scenario.assertFalse(scenario.velmora.leaves_trace(SECRET_SCORES))


class Browsing(Scenario):
    def test_pages_are_recorded_and_private_windows_are_not_in_any_language(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        browser = Chromium(self.session, language="ja")
        address = browser.open("daily-news")
        self.screen.activate("daily-news")
        page = self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address, domain="127.0.0.1")
        self.assertTrue(page["title"].startswith("daily-news"))

        browser.open(SURPRISE, "--incognito")
        self.screen.activate(SURPRISE)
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
        self.assertFalse(self.velmora.leaves_trace(SURPRISE))

    def test_a_browser_under_a_window_class_of_its_own_is_still_the_browser(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        browser = Chromium(self.session, "--class=WorkBrowser")
        address = browser.open("work-notes")
        self.screen.activate("work-notes")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address, domain="127.0.0.1")

        browser.open(CLASS_INCOGNITO, "--incognito")
        self.screen.activate(CLASS_INCOGNITO)
        self.velmora.wait_for_span(bundle_id=CHROMIUM, domain="·incognito", title=None, url=None)
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(CLASS_INCOGNITO))

    def test_a_browser_that_cannot_be_asked_gives_no_title(self):
        start_accessibility_bus(self.session, enabled=False)
        Chromium(self.session).open(SURPRISE, "--incognito")
        Chromium(self.session, "--class=WorkBrowser", profile="work").open(CLASS_INCOGNITO, "--incognito")
        self.screen.open_terminal("notes")
        self.velmora.start(logging=ALL_LOGS)
        for title in SURPRISE, "notes", CLASS_INCOGNITO:
            activated = time.time()
            self.screen.activate(title)
            # Whichever window the browsers left in front at the start may already have its span, which goes on.
            expected = {"title": "notes"} if title == "notes" else {"bundle_id": CHROMIUM, "title": None, "url": None}
            wait_for(lambda: any(span["end"] > activated + SAMPLE_PERIOD for span in self.velmora.spans(**expected)),
                     f"a sample of {expected} after {title!r} came to the front")
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(SURPRISE))
        self.assertFalse(self.velmora.leaves_trace(CLASS_INCOGNITO))


class BrowsingUnderOtherNames(Scenario):
    def test_a_private_window_under_a_class_of_its_own_keeps_no_title_whatever_runs_it(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        # A copy of the browser under another name, and a browser in a process namespace of its own, as sandboxes
        # run it: its windows give a process id that means nothing here.
        renamed = Chromium(self.session, "--class=Work", profile="renamed",
                           program=renamed_copy(self.session.home / "copy", "work-browser"))
        address = renamed.open("copied-notes")
        self.screen.activate("copied-notes")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address)
        renamed.open(COPIED, "--incognito")
        # Only root may make a process namespace by itself; anyone else makes a user namespace first, as sandboxes do.
        as_user = () if os.geteuid() == 0 else ("--user", "--map-current-user")
        sandboxed = Chromium(self.session, "--class=Work", profile="sandboxed",
                             prefix=("unshare", *as_user, "--pid", "--fork", "--mount-proc"))
        sandboxed.open(BOXED, "--incognito")
        for title in COPIED, BOXED:
            shown = time.time()
            self.screen.activate(title)
            wait_for(lambda: any(span["end"] > shown + 2 * SAMPLE_PERIOD for span in self.velmora.spans()),
                     "two samples")
            # The window shown before may have been sampled a moment after it was left.
            since = [span for span in self.velmora.spans() if span["end"] > shown + 1]
            self.assertEqual([], [span for span in since if span["bundle_id"] != CHROMIUM or span["title"]], since)
        self.velmora.quit()
        self.assertEqual([], [span for span in self.velmora.spans() if RUN in (span["title"] or "")])
        self.assertFalse(self.velmora.leaves_trace(RUN))


class BrowsingFlippingTitles(Scenario):
    def test_a_private_window_that_takes_an_ordinary_windows_title_is_never_taken_for_it(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        # The private page shows the ordinary page's title and its own in turn, many times a second, so that its name
        # on the bus is often a title behind the window's.
        flipping = ("<title>{name}</title><script>const own = '{name}'; if (own != 'shared') {"
                    " const flip = () => { document.title = document.title == own ? 'shared' : own;"
                    " setTimeout(flip, 40 + Math.random() * 80); }; flip(); }</script>")
        browser = Chromium(self.session, page=flipping)
        address = browser.open("shared")
        ordinary = self.screen.activate("shared")
        self.velmora.wait_for_span(url=address)
        browser.open(FLIPPING, "--incognito")
        secret = wait_for(lambda: next((id for id, title in self.screen.windows().items()
                                        if title.startswith(FLIPPING)), None), "the private window")
        in_front = []
        for _ in range(5):
            for window, lasts in (ordinary, 2.5), (secret, 6):
                self.screen.xdotool("windowactivate", window)
                in_front.append((window, time.time(), lasts))
                time.sleep(lasts)
        self.velmora.quit()
        spans = self.velmora.spans(bundle_id=CHROMIUM)
        self.assertEqual([], [span for span in spans if RUN in (span["title"] or "")], spans)
        # While the private window is in front no span of the ordinary one goes on; a sample may come just before it.
        for window, shown, lasts in in_front:
            if window == secret:
                self.assertEqual([], [span for span in spans if span["url"] and span["end"] > shown + 1
                                      and span["start"] < shown + lasts], (shown, spans))
        self.assertTrue(any(span["domain"] == "·incognito" for span in spans), spans)
        self.assertFalse(self.velmora.leaves_trace(FLIPPING))


class BrowsingTickingTitles(Scenario):
    def test_a_title_that_changes_all_the_time_keeps_its_site_and_a_private_one_stays_private(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        watch_ticking_pages(self, Chromium(self.session, page=TICKER), self.screen.activate)

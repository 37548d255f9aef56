"""Private windows of every browser that a Linux desktop runs, however the browser is started or named. Each scenario
searches all that the run wrote for its private page's name."""

import json
import os
import secrets
import signal
import time

from harness import (SAMPLE_PERIOD, Chromium, Firefox, GnomeWeb, Scenario, Sway, SwayAndXwayland,
                     start_accessibility_bus, wait_for)

FIREFOX = "org.mozilla.firefox"
CHROMIUM = "org.chromium.Chromium"
ALL_LOGS = "velmora.*=true"


def secret(name):
    """A private page's name that no other file can hold by chance."""
    return f"{name}-{secrets.token_hex(4)}"


class FirefoxPrivateWindows(Scenario):
    def check_private_windows(self, browser, ordinary_title):
        self.velmora.start(logging=ALL_LOGS)
        address = browser.open("daily-news")
        self.screen.activate("daily-news")
        page = self.velmora.wait_for_span(bundle_id=FIREFOX, title=ordinary_title)
        self.assertIsNone(page["url"])

        hidden = secret("surprise")
        opened = time.time()
        # Opened by the running browser, as "New Private Window" opens it.
        browser.open(hidden, "--private-window")
        self.screen.activate(hidden)
        self.velmora.wait_for_span(after=opened, bundle_id=FIREFOX, domain="·incognito", title=None, url=None)
        returned = time.time()
        self.screen.activate("daily-news")
        self.velmora.wait_for_span(after=returned, bundle_id=FIREFOX, title=ordinary_title)
        self.velmora.quit()
        self.assertTrue(self.velmora.has_on_disk("daily-news"))
        self.assertFalse(self.velmora.leaves_trace(hidden))
        self.assertFalse(address in str(self.velmora.spans()))

    def test_a_private_window_keeps_no_title(self):
        self.check_private_windows(Firefox(self.session), "daily-news — Mozilla Firefox")

    def test_a_private_window_keeps_no_title_in_another_language_under_a_class_of_its_own(self):
        # The program is in plain sight: it names the windows, whatever their class and role say.
        self.check_private_windows(Firefox(self.session, "--class", "Fx", "--name", "Fx", language="de"),
                                   "daily-news — Mozilla Firefox")


class FirefoxPrivateWindowsUnderSway(Scenario):
    desktop = Sway

    def test_a_private_window_keeps_no_title_where_no_window_tells_its_process(self):
        check_firefox_on_wayland(self)


def check_firefox_on_wayland(scenario):
    """A private window of a Firefox under a name of its own, on a compositor that may tell no process."""
    scenario.screen.set_up()
    scenario.velmora.start(logging=ALL_LOGS)
    browser = Firefox(scenario.session, "--name", "Fx", language="ja")
    browser.open("daily-news")
    scenario.velmora.wait_for_span(title="daily-news — Mozilla Firefox")
    hidden = secret("surprise")
    opened = time.time()
    browser.open(hidden, "--private-window")
    if isinstance(scenario.screen, Sway):
        scenario.screen.focus_title(hidden, "the private window")
    scenario.velmora.wait_for_span(after=opened, domain="·incognito", title=None, url=None)
    scenario.velmora.quit()
    scenario.assertFalse(scenario.velmora.leaves_trace(hidden))


class GnomeWebIncognito(Scenario):
    def test_an_incognito_window_keeps_no_title(self):
        self.velmora.start(logging=ALL_LOGS)
        browser = GnomeWeb(self.session)
        browser.open("daily-news")
        self.screen.activate("daily-news")
        self.velmora.wait_for_span(title="daily-news")
        hidden = secret("surprise")
        opened = time.time()
        browser.open(hidden, "--incognito-mode")
        # Its title is the page's alone, and its class that of every other window of the browser.
        wait_for(lambda: hidden in self.screen.windows().values(), "the incognito window")
        self.screen.activate(hidden)
        self.velmora.wait_for_span(after=opened, domain="·incognito", title=None, url=None)
        returned = time.time()
        self.screen.activate("daily-news")
        self.velmora.wait_for_span(after=returned, title="daily-news")
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(hidden))


class GnomeWebIncognitoUnderSway(Scenario):
    """No window tells its process, and an incognito window is like any other of the browser's."""

    desktop = Sway

    def test_its_windows_keep_no_title_while_an_incognito_one_runs(self):
        self.screen.set_up()
        self.velmora.start(logging=ALL_LOGS)
        browser = GnomeWeb(self.session)
        browser.open("daily-news")
        self.velmora.wait_for_span(title="daily-news")
        hidden = secret("surprise")
        opened = time.time()
        browser.open(hidden, "--incognito-mode")
        self.screen.focus_title(hidden, "the incognito window")
        self.velmora.wait_for_span(after=opened, domain="·incognito", title=None, url=None)
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(hidden))


class ChromiumUnderALaunchersClass(Scenario):
    """A launcher gives a second profile an icon of its own through a class that its entry claims."""

    def add_launcher(self, window_class):
        folder = self.session.home / ".local/share/applications"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{window_class.lower()}.desktop").write_text(
            "[Desktop Entry]\nType=Application\nName=Work Browser\n"
            f"Exec=chromium --class={window_class} %U\nStartupWMClass={window_class}\n")

    def test_its_private_windows_keep_no_title_where_its_program_cannot_be_seen(self):
        self.add_launcher("Work")
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        as_user = () if os.geteuid() == 0 else ("--user", "--map-current-user")
        # Its developer tools in a window of their own.
        preferences = self.session.home / "chromium/Default/Preferences"
        preferences.parent.mkdir(parents=True)
        preferences.write_text(json.dumps({"devtools": {"preferences": {"currentDockState": '"undocked"'}}}))
        browser = Chromium(self.session, "--class=Work", "--auto-open-devtools-for-tabs",
                           prefix=("unshare", *as_user, "--pid", "--fork", "--mount-proc"))
        hidden = secret("boxed")
        browser.open(hidden, "--incognito")
        # The page and the window of its developer tools, whose title holds the page's address.
        for title in hidden, "DevTools":
            shown = time.time()
            self.screen.activate(title)
            wait_for(lambda: any(span["end"] > shown + 2 * SAMPLE_PERIOD for span in self.velmora.spans()),
                     "two samples")
            since = [span for span in self.velmora.spans() if span["end"] > shown + 1]
            self.assertEqual([], [span for span in since if span["title"] or span["url"]], since)
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(hidden))


class ChromiumUnderAClassOfItsOwn(Scenario):
    """No entry claims the class, and the program cannot be seen: only the browser's names on the bus tell."""

    def check_no_title_while_in_front(self, title):
        shown = time.time()
        self.screen.activate(title)
        wait_for(lambda: any(span["end"] > shown + 2 * SAMPLE_PERIOD for span in self.velmora.spans()), "two samples")
        # The window shown before may have been sampled a moment after it was left.
        since = [span for span in self.velmora.spans() if span["end"] > shown + 1]
        self.assertEqual([], [span for span in since if span["title"] or span["url"]], since)

    def test_its_private_application_and_tools_windows_keep_no_title(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        unseen = ("unshare", *(() if os.geteuid() == 0 else ("--user", "--map-current-user")), "--pid", "--fork",
                  "--mount-proc")
        # A page that takes a new title every 300 ms, faster than a sample can read a window and its name together.
        ticking = ("<title>{name}</title><script>let n = 0;"
                   " setInterval(() => document.title = '{name} ' + n++, 300)</script>")
        browser = Chromium(self.session, "--class=Work", page=ticking, prefix=unseen)
        application, tools = secret("app"), secret("tools")
        browser.open(application, "--incognito", f"--app={browser.site}/{application}")
        self.check_no_title_while_in_front(application)
        # Its developer tools in a window of their own, whose title holds the private page's address.
        preferences = self.session.home / "tools/Default/Preferences"
        preferences.parent.mkdir(parents=True)
        preferences.write_text(json.dumps({"devtools": {"preferences": {"currentDockState": '"undocked"'}}}))
        Chromium(self.session, "--class=Work", "--auto-open-devtools-for-tabs", profile="tools",
                 prefix=unseen).open(tools, "--incognito")
        self.check_no_title_while_in_front("DevTools")
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(application))
        self.assertFalse(self.velmora.leaves_trace(tools))

    def test_its_private_application_window_keeps_no_title_while_its_page_comes(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        unseen = ("unshare", *(() if os.geteuid() == 0 else ("--user", "--map-current-user")), "--pid", "--fork",
                  "--mount-proc")
        # Until the page has come, the window's title is the application's name, made from the address.
        browser = Chromium(self.session, "--class=Work", prefix=unseen, slow=4 * SAMPLE_PERIOD)
        application = secret("app")
        browser.open(application, "--incognito", f"--app={browser.site}/{application}")
        self.check_no_title_while_in_front(application)
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(application))


class StoppedBrowser(Scenario):
    def test_another_of_its_windows_is_not_taken_for_the_one_in_front_before(self):
        start_accessibility_bus(self.session)
        browser = Chromium(self.session)
        address = browser.open("daily-news")
        self.screen.find("daily-news")
        # The private window has not been in front since the program started, so it is not known already.
        hidden = secret("surprise")
        browser.open(hidden, "--incognito")
        self.screen.find(hidden)
        self.screen.activate("daily-news")
        self.velmora.start(logging=ALL_LOGS)
        self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address)
        browser.process.send_signal(signal.SIGSTOP)
        self.addCleanup(browser.process.send_signal, signal.SIGCONT)
        shown = time.time()
        self.screen.activate(hidden)
        wait_for(lambda: any(span["end"] > shown + 3 * SAMPLE_PERIOD for span in self.velmora.spans()),
                 "three samples")
        since = [span for span in self.velmora.spans() if span["end"] > shown + 1]
        self.assertEqual([], [span for span in since if span["title"] or span["url"]], since)
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(hidden))


class ChromiumUnderALaunchersClassUnderSway(Scenario):
    """Where no window tells its process, only the entry that claims the class says that its windows are a browser's."""

    desktop = Sway
    chromium_switches = Sway.chromium_switches

    def test_its_private_windows_keep_no_title(self):
        self.screen.set_up()
        ChromiumUnderALaunchersClass.add_launcher(self, "Work")
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        browser = Chromium(self.session, *self.chromium_switches, "--class=Work")
        address = browser.open("daily-news")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address,
                                   focus=lambda: self.screen.focus_title("daily-news", "the browser's window"))
        hidden = secret("surprise")
        opened = time.time()
        browser.open(hidden, "--incognito")
        self.screen.focus_title(hidden, "the private window")
        self.velmora.wait_for_span(after=opened, bundle_id=CHROMIUM, domain="·incognito", title=None, url=None)
        self.velmora.quit()
        self.assertFalse(self.velmora.leaves_trace(hidden))


class ChromiumUnderALaunchersClassOnXwayland(ChromiumUnderALaunchersClassUnderSway):
    desktop = SwayAndXwayland
    chromium_switches = ["--ozone-platform=x11"]


class TabsTitleNamesNoOtherWindow(Scenario):
    def test_a_window_that_shares_a_tabs_title_is_its_own(self):
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        address = Chromium(self.session).open("notes")
        self.screen.activate("notes")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address)
        # xmessage tells no process of its window.
        self.session.spawn("xmessage", "-title", "notes", "-name", "notes", "a message")
        shown = time.time()
        wait_for(lambda: sum(title == "notes" for title in self.screen.windows().values()) == 1, "the message")
        window = next(id for id, title in self.screen.windows().items() if title == "notes")
        self.screen.xdotool("windowactivate", window)
        self.velmora.wait_for_span(after=shown, title="notes", url=None)
        self.velmora.quit()
        self.assertEqual([], [span for span in self.velmora.spans() if span["start"] > shown and span["url"]])

    def test_a_private_window_off_the_bus_is_not_taken_for_an_ordinary_one_of_its_title(self):
        # The private window's browser started before the bus was switched on, and runs where its process is unseen.
        start_accessibility_bus(self.session, enabled=False)
        as_user = () if os.geteuid() == 0 else ("--user", "--map-current-user")
        unseen = Chromium(self.session, "--class=Work", profile="unseen",
                          prefix=("unshare", *as_user, "--pid", "--fork", "--mount-proc"))
        unseen.open("Inbox", "--incognito")
        wait_for(lambda: "Inbox - Chromium" in self.screen.windows().values(), "the private window")
        launcher = self.session.bus.get_object("org.a11y.Bus", "/org/a11y/bus")
        launcher.Set("org.a11y.Status", "IsEnabled", True, dbus_interface="org.freedesktop.DBus.Properties")
        seen = Chromium(self.session)
        address = seen.open("Inbox")
        self.velmora.start(logging=ALL_LOGS)

        def both():
            titled = {id for id, title in self.screen.windows().items() if title == "Inbox - Chromium"}
            ordinary = set(self.session.run("xdotool", "search", "--pid", str(seen.process.pid)).split()) & titled
            return (titled - ordinary).pop() if len(titled) == 2 and ordinary else None
        private = wait_for(both, "the ordinary and the private window")
        self.screen.xdotool("windowactivate", private)
        shown = time.time()
        wait_for(lambda: any(span["end"] > shown + 2 * SAMPLE_PERIOD for span in self.velmora.spans()), "two samples")
        self.velmora.quit()
        since = [span for span in self.velmora.spans() if span["end"] > shown + 1]
        self.assertEqual([], [span for span in since if span["url"] or span["title"]], since)
        self.assertNotIn(address, str(self.velmora.spans()))


class TabsTitleNamesNoOtherWindowUnderSway(Scenario):
    desktop = Sway

    def test_a_window_that_shares_a_tabs_title_is_its_own(self):
        self.screen.set_up()
        start_accessibility_bus(self.session)
        self.velmora.start(logging=ALL_LOGS)
        address = Chromium(self.session, *self.screen.chromium_switches).open("daily-news")
        self.velmora.wait_for_span(bundle_id=CHROMIUM, url=address)
        shown = time.time()
        self.screen.open_window("org.example.Notes", "daily-news")
        self.velmora.wait_for_span(after=shown, bundle_id="org.example.Notes", title="daily-news", url=None)
        self.velmora.quit()
        self.assertEqual([], [span for span in self.velmora.spans()
                              if span["bundle_id"] == "org.example.Notes" and span["url"]])

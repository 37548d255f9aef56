"""The Wayland scenarios under KWin and GNOME Shell, and what is particular to a script inside the compositor.

Both are a large install, so these run by scripts/test-desktops and not with the other tests.
"""

import json

import test_browser
import test_private_windows
import test_wayland
from harness import Chromium, GnomeShell, KWin, X11Screen, start_accessibility_bus, wait_for

# What GNOME Shell's extension states call one that is switched off.
INACTIVE = 2


class Scripted:
    def test_nothing_is_recorded_before_it_is_allowed_though_x11_has_a_window(self):
        X11Screen(self.session).open_terminal("partial view")
        self.screen.open_window("notes", "notes")
        since = self.velmora.log_length()
        self.velmora.start()
        self.velmora.wait_for_samples(since, count=2)
        self.velmora.quit()
        self.assertEqual(self.velmora.spans(), [])

    def test_only_the_compositor_is_believed(self):
        self.screen.set_up()
        self.screen.open_window("notes", "notes")
        self.velmora.start().wait_for_span(title="notes")

        bus = self.session.bus
        forged = json.dumps({"front": {"id": "1", "appID": "forged", "title": "forged"}, "open": []})
        velmora = next(name for name in bus.list_names()
                       if self._pid(name) == self.velmora.process.pid and name.startswith(":"))
        since = self.velmora.log_length()
        bus.call_blocking(velmora, "/Windows", "com.halvorn.tessary.Windows", "Report", "s", [forged])
        self.velmora.wait_for_samples(since, count=2)
        self.assertEqual({span["title"] for span in self.velmora.spans()}, {"notes"})

    def test_a_bystander_on_the_bus_hears_no_title(self):
        self.screen.set_up()
        heard = self.session.home / "heard"
        with open(heard, "w") as output:
            self.session.spawn("dbus-monitor", "--session", "type='signal'", stdout=output)
        self.velmora.start()
        self.screen.open_window("notes", "secret plan")
        self.velmora.wait_for_span(title="secret plan")
        self.assertIn("NameOwnerChanged", heard.read_text())
        self.assertNotIn("secret plan", heard.read_text())

    def test_a_title_that_changes_all_the_time_keeps_its_site_and_a_private_one_stays_private(self):
        # The compositor reports each new title over the bus, which must be heard while a window is looked at again.
        self.screen.set_up()
        start_accessibility_bus(self.session)
        self.velmora.start(logging=test_browser.ALL_LOGS)
        browser = Chromium(self.session, *self.screen.chromium_switches, page=test_browser.TICKER)
        test_browser.watch_ticking_pages(self, browser)

    def test_a_firefox_private_window_keeps_no_title(self):
        test_private_windows.check_firefox_on_wayland(self)

    def _pid(self, name):
        return self.session.bus.call_blocking("org.freedesktop.DBus", "/", "org.freedesktop.DBus",
                                              "GetConnectionUnixProcessID", "s", [name])


class PlasmaRecording(Scripted, test_wayland.WaylandRecording):
    desktop = KWin


class PlasmaIdle(test_wayland.WaylandIdle):
    desktop = KWin


class GnomeRecording(Scripted, test_wayland.WaylandRecording):
    desktop = GnomeShell

    def test_extensions_that_are_all_switched_off_stay_off(self):
        setting = ("org.gnome.shell", "disable-user-extensions")
        self.session.run("gsettings", "set", *setting, "true")
        self.screen.log_in_again()
        self.assertEqual(self.screen.allow(), "extensionsOff")
        self.assertEqual(self.session.run("gsettings", "get", *setting).strip(), "true")

    def extension_state(self, uuid):
        info = self.session.bus.call_blocking(GnomeShell.SERVICE, "/org/gnome/Shell", "org.gnome.Shell.Extensions",
                                              "GetExtensionInfo", "s", [uuid])
        return int(info.get("state", -1))

    def spans_after_a_quiet_sample(self):
        """The spans, once a whole sample has gone by without changing them; else None."""
        before = self.velmora.spans()
        self.velmora.wait_for_samples(self.velmora.log_length(), count=2)
        return before if self.velmora.spans() == before else None

    def test_other_extensions_stay_enabled_and_ours_can_be_switched_off_and_on(self):
        setting = ("org.gnome.shell", "enabled-extensions")
        ours = "velmora@tessary.halvorn.com"
        self.session.run("gsettings", "set", *setting, "['other@example.org']")
        self.screen.set_up()
        self.assertEqual(self.session.run("gsettings", "get", *setting).strip(), str(["other@example.org", ours]))
        notes = self.screen.open_window("notes", "notes")
        self.velmora.start().wait_for_span(title="notes")

        self.session.bus.call_blocking(GnomeShell.SERVICE, "/org/gnome/Shell", "org.gnome.Shell.Extensions",
                                       "DisableExtension", "s", [ours])
        wait_for(lambda: self.extension_state(ours) == INACTIVE, "the Shell to say that our extension is off")
        last = wait_for(self.spans_after_a_quiet_sample, "the recording to stop once the extension was off")
        since = self.velmora.log_length()
        notes.retitle("unseen")
        self.velmora.wait_for_samples(since, count=2)
        self.assertEqual(self.velmora.spans(), last)
        self.assertEqual(self.screen.allow(), "done")
        self.velmora.wait_for_span(title="unseen")


class GnomeIdle(test_wayland.WaylandIdle):
    desktop = GnomeShell

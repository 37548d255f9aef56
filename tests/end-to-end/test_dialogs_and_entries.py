"""Real applications whose windows, icons and types were wrong once: LibreOffice's dialogs, which carry a class of
their own; icons named with their file's suffix (rxvt-unicode) or by a generic name of the theme (Konsole); a mail
program that also reads news (Thunderbird); desktop entries added and edited while Velmora runs; and a window that
names no application."""

import ctypes
import os
import shutil
import subprocess

from harness import ApplicationScenario, SwayAndXwayland, wait_for

WRITER = ("linux.libreoffice-writer", "LibreOffice Writer")
URXVT = ("linux.rxvt-unicode", "Rxvt Color Unicode Terminal")
KONSOLE = ("org.kde.konsole", "Konsole")
THUNDERBIRD = ("linux.thunderbird", "Thunderbird")


def show_nameless_x_window(session, title):
    """Maps an X window that says no class, as a splash screen may not, and gives its id."""
    xcb = ctypes.CDLL("libxcb.so.1")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_get_setup.restype = ctypes.c_void_p

    class ScreenIterator(ctypes.Structure):
        _fields_ = [("data", ctypes.POINTER(ctypes.c_uint32)), ("rem", ctypes.c_int), ("index", ctypes.c_int)]

    xcb.xcb_setup_roots_iterator.restype = ScreenIterator
    connection = ctypes.c_void_p(xcb.xcb_connect(session.env["DISPLAY"].encode(), None))
    session.callback(xcb.xcb_disconnect, connection)
    # A screen begins with its root window.
    root = xcb.xcb_setup_roots_iterator(ctypes.c_void_p(xcb.xcb_get_setup(connection))).data[0]
    window = xcb.xcb_generate_id(connection)
    copy_from_parent, input_output = 0, 1
    xcb.xcb_create_window(connection, ctypes.c_uint8(copy_from_parent), ctypes.c_uint32(window), ctypes.c_uint32(root),
                          ctypes.c_int16(0), ctypes.c_int16(0), ctypes.c_uint16(300), ctypes.c_uint16(200),
                          ctypes.c_uint16(0), ctypes.c_uint16(input_output), ctypes.c_uint32(copy_from_parent),
                          ctypes.c_uint32(0), None)
    name = title.encode()
    replace, wm_name, string = 0, 39, 31
    xcb.xcb_change_property(connection, ctypes.c_uint8(replace), ctypes.c_uint32(window), ctypes.c_uint32(wm_name),
                            ctypes.c_uint32(string), ctypes.c_uint8(8), ctypes.c_uint32(len(name)), name)
    xcb.xcb_map_window(connection, ctypes.c_uint32(window))
    xcb.xcb_flush(connection)
    return str(window)


class DialogsIconsTypesAndEntries(ApplicationScenario):
    def start_applications(self):
        entries = self.session.home / ".local/share/applications/wine/Programs"
        entries.mkdir(parents=True)
        self.edited = entries / "Edited.desktop"
        self.edited.write_text("[Desktop Entry]\nType=Application\nExec=true\nStartupWMClass=EditedClass\n"
                               "Name=As installed\n")
        self.added = entries / "Added.desktop"
        # Its dialogs carry a class of their own when it draws with GTK, as it does wherever GNOME is installed.
        self.session.spawn("soffice", "--writer", "--norestore", "--nologo", env={"SAL_USE_VCLPLUGIN": "gtk3"})
        self.session.spawn("urxvt", "-T", "urxvt here", "-e", "cat")
        # Qt 5, whose Wayland plug-in is not installed.
        self.session.spawn("konsole", env={"QT_QPA_PLATFORM": "xcb"})
        self.session.spawn("thunderbird")
        # Named so that xterm's own entry does not claim them.
        for name in ("Edited", "Added"):
            self.session.spawn("xterm", "-class", f"{name}Class", "-name", name.lower(), "-T", name, "-e", "cat")

    def x_window_by_class(self, window_class):
        def probe():
            found = self.session.run("xdotool", "search", "--onlyvisible", "--class", window_class).split()
            return found[-1] if found else None
        return wait_for(probe, f"a window of class {window_class}", seconds=120)

    def x_window_by_name(self, name, seconds=120):
        def probe():
            found = self.session.run("xdotool", "search", "--onlyvisible", "--name", name).split()
            return found[-1] if found else None
        return wait_for(probe, f"a window named {name}", seconds=seconds)

    def open_dialog_of(self, writer):
        """Writer maps its window before it takes keys, and a busy machine may keep it from them for a while: so the
        key is given again until the dialog shows."""
        for _ in range(7):
            self.screen.xdotool("windowactivate", "--sync", writer, "sleep", "1", "key", "ctrl+o")
            try:
                return self.x_window_by_name("^Open$", seconds=15)
            except AssertionError:
                pass
        return self.x_window_by_name("^Open$", seconds=15)

    def span_after_focus(self, focus, **columns):
        moment = self.velmora.spans()[-1]["start"] if self.velmora.spans() else 0
        return self.velmora.wait_for_span(after=moment, focus=focus, **columns)

    def check_entries_change_while_running(self, focus_edited, focus_added):
        self.span_after_focus(focus_edited, bundle_id="linux.wine-Programs-Edited", app="As installed")
        self.span_after_focus(focus_added, bundle_id="linux.addedclass", app="AddedClass")
        self.added.write_text("[Desktop Entry]\nType=Application\nExec=true\nStartupWMClass=AddedClass\n"
                              "Name=Added meanwhile\n")
        self.span_after_focus(focus_added, bundle_id="linux.wine-Programs-Added", app="Added meanwhile")
        with open(self.edited, "r+") as entry:
            text = entry.read().replace("As installed", "Edited in place")
            entry.seek(0)
            entry.truncate()
            entry.write(text)
        self.span_after_focus(focus_edited, bundle_id="linux.wine-Programs-Edited", app="Edited in place")

    def check_nameless_window_records_no_nameless_span(self, focus_nameless, focus_other):
        moment = self.velmora.spans()[-1]["start"]
        since = self.velmora.log_length()
        focus_nameless()
        # Two whole samples, then a named window again.
        self.velmora.wait_for_samples(since, count=3)
        self.span_after_focus(focus_other, bundle_id=URXVT[0])
        self.assertEqual([span for span in self.velmora.spans() if span["start"] >= moment and not span["app"]], [])

    def check_types_and_more(self):
        """After the program has quit."""
        self.check_types_and_icons([WRITER, URXVT, KONSOLE, THUNDERBIRD])
        dump = subprocess.run([self.velmora.program, "--types-dump"], env=self.session.env, capture_output=True,
                              text=True, timeout=120)
        # Nothing here is reading: Thunderbird least of all.
        self.assertEqual([line for line in dump.stdout.splitlines() if line.startswith("TYPE read")], [], dump.stdout)
        self.assertTrue(self.velmora.spans(bundle_id=THUNDERBIRD[0]))
        self.assertEqual(self.velmora.spans(app="Soffice") + self.velmora.spans(app="soffice"), [])

    def test_dialogs_icons_types_and_entries_that_change(self):
        self.start_applications()
        windows = {name: self.x_window_by_class(window_class) for name, window_class in [
            ("writer", "libreoffice-writer"), ("urxvt", "URxvt"), ("konsole", "konsole"),
            ("thunderbird", "thunderbird"), ("edited", "EditedClass"), ("added", "AddedClass")]}
        dialog = self.open_dialog_of(windows["writer"])
        self.assertIn('"Soffice"', self.session.run("xprop", "-id", dialog, "WM_CLASS"))
        nameless = show_nameless_x_window(self.session, "nameless")
        self.x_window_by_name("nameless")
        self.velmora.start()
        activate = lambda window: lambda: self.screen.xdotool("windowactivate", window)

        self.span_after_focus(activate(dialog), bundle_id=WRITER[0], app=WRITER[1], title="Open")
        for application, name in [(URXVT, "urxvt"), (KONSOLE, "konsole"), (THUNDERBIRD, "thunderbird")]:
            self.span_after_focus(activate(windows[name]), bundle_id=application[0], app=application[1])
        self.check_entries_change_while_running(activate(windows["edited"]), activate(windows["added"]))
        self.check_nameless_window_records_no_nameless_span(activate(nameless), activate(windows["urxvt"]))
        self.velmora.quit()
        self.check_types_and_more()


class DialogsIconsTypesAndEntriesUnderSway(DialogsIconsTypesAndEntries):
    """With Xwayland, as a person has it who runs sway: the GTK applications on Wayland, the others on X. sway does not
    tell which window a Wayland dialog belongs to, so LibreOffice's are left out here."""

    desktop = SwayAndXwayland

    def app_ids(self):
        """How each app id's windows are shown, by the compositor's own account."""
        return {view.get("app_id"): view["shell"] for view in self.screen.views()}

    def test_dialogs_icons_types_and_entries_that_change(self):
        self.screen.set_up()
        self.session.env["GDK_BACKEND"] = "wayland"
        self.start_applications()
        windows = {name: self.x_window_by_class(window_class) for name, window_class in [
            ("urxvt", "URxvt"), ("konsole", "konsole"), ("edited", "EditedClass"), ("added", "AddedClass")]}
        # Qt names a window after its program when it is told no app id, and a program named so has no name.
        nameless = self.session.home / ".nameless"
        shutil.copy(os.environ["DESKTOP_CLIENT"], nameless)
        self.session.spawn(str(nameless), "window", "", "nameless", stdin=subprocess.PIPE)
        wait_for(lambda: self.app_ids().get("") == "xdg_shell", "a Wayland window without an app id")
        # On Wayland, as GTK draws them here.
        wayland = {"writer": "libreoffice-writer", "thunderbird": "thunderbird"}
        for name, app_id in wayland.items():
            wait_for(lambda: self.app_ids().get(app_id) == "xdg_shell", f"a Wayland window of {name}", seconds=120)
        self.velmora.start()
        focus = lambda window: lambda: self.screen.focus_x_window(window)
        focus_app_id = lambda app_id: lambda: self.screen._command(f'[app_id="{app_id}"] focus')

        for application, name in [(URXVT, "urxvt"), (KONSOLE, "konsole")]:
            self.span_after_focus(focus(windows[name]), bundle_id=application[0], app=application[1])
        for application, name in [(WRITER, "writer"), (THUNDERBIRD, "thunderbird")]:
            self.span_after_focus(focus_app_id(wayland[name]), bundle_id=application[0], app=application[1])
        self.check_entries_change_while_running(focus(windows["edited"]), focus(windows["added"]))
        self.check_nameless_window_records_no_nameless_span(lambda: self.screen._command('[title="^nameless$"] focus'),
                                                            focus(windows["urxvt"]))
        # A Tk program's dialog carries a class of its own, as gitk's and Thonny's do, and sway's tree tells whose it is.
        script = self.session.home / "dialog.tcl"
        script.write_text('wm title . "tk main"\ntoplevel .dialog\nwm title .dialog "tk dialog"\n'
                          "wm transient .dialog .\n")
        self.session.spawn("wish", str(script), "-name", "tkmain")
        dialog = self.x_window_by_name("^tk dialog$")
        self.span_after_focus(focus(dialog), bundle_id="linux.tkmain", app="Tkmain", title="tk dialog")
        self.velmora.quit()
        self.check_types_and_more()

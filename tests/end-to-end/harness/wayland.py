"""Three Wayland compositors without a screen. The client is the one that $DESKTOP_CLIENT names."""

import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import dbus

from .services import Logind
from .session import wait_for
from .x11 import X11Screen

NOBODY = 65534


class Window:
    def __init__(self, session, app_id, title):
        self.process = session.spawn(os.environ["DESKTOP_CLIENT"], "window", app_id, title, stdin=subprocess.PIPE)
        session.callback(self.close)

    def retitle(self, title):
        self.process.stdin.write(f"{title}\n".encode())
        self.process.stdin.flush()

    def close(self):
        self.process.stdin.close()


class WaylandScreen:
    """A new window comes to the front, and closing it brings back the one before."""

    chromium_switches = ["--ozone-platform=wayland"]

    def __init__(self, session):
        self.session = session
        session.env.update(XDG_SESSION_TYPE="wayland", QT_QPA_PLATFORM="wayland")
        # Qt's Wayland plug-in keeps some of its objects to the end.
        session.ignore_leaks_in("libwayland-client")

    def open_window(self, app_id, title):
        return Window(self.session, app_id, title)

    def running(self):
        """The app ids that the platform layer lists. Not while Velmora runs."""
        return sorted(self._ask("running").split())

    def allow(self):
        """Does what "Allow…" does, and gives the outcome."""
        return self._ask("allow")

    def set_up(self):
        """Leaves the desktop ready to be recorded."""
        assert self.allow() == "done"

    def _ask(self, question):
        # Without Qt's plug-in, any Wayland object that leaks is ours.
        env = {**self.session.env, "QT_QPA_PLATFORM": "offscreen", "LSAN_OPTIONS": ""}
        return subprocess.check_output([os.environ["DESKTOP_CLIENT"], question], env=env, text=True, timeout=60)

    def _use_socket_in(self, folder):
        socket = wait_for(lambda: next(folder.glob("wayland-?"), None), "the compositor")
        self.session.env["WAYLAND_DISPLAY"] = str(socket)


class Sway(WaylandScreen):
    xwayland = False  # Its X server for older programs, which a desktop starts on demand and a test can do without.

    def __init__(self, session):
        super().__init__(session)
        # sway refuses to run as root, and another user could not get into the session's folders.
        folder = Path(session.enter_context(tempfile.TemporaryDirectory(prefix="velmora-sway-")))
        as_user = []
        if os.geteuid() == 0:
            os.chown(folder, NOBODY, NOBODY)
            as_user = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
        self.folder = folder
        settings = ["swaybg_command -", "workspace_layout tabbed"]
        if self.xwayland:
            settings.append(f"exec sh {self._tell_display(as_user)}")
        else:
            settings.append("xwayland disable")
        configuration = folder / "config"
        configuration.write_text("".join(f"{line}\n" for line in settings))
        configuration.chmod(0o644)
        session.spawn(*as_user, "sway", "--config", configuration, cwd=folder,
                      env={"HOME": str(folder), "XDG_RUNTIME_DIR": str(folder), "WLR_BACKENDS": "headless",
                           "WLR_RENDERER": "pixman", "WLR_LIBINPUT_NO_DEVICES": "1"})
        self._use_socket_in(folder)
        # As sway tells the programs that it starts, and they theirs.
        self.session.env["SWAYSOCK"] = str(wait_for(lambda: next(folder.glob("sway-ipc.*.sock"), None), "sway's socket"))
        if self.xwayland:
            told = folder / "display"
            self.session.env["DISPLAY"] = wait_for(lambda: told.exists() and told.read_text().strip(), "Xwayland")
            # sway starts Xwayland when the first X program connects, and a window that program maps before sway's
            # window manager has taken hold of the screen can be shown by X and never by sway. Asking starts it.
            wait_for(lambda: "window id" in self.session.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                     "sway's X window manager")

    def _tell_display(self, as_user):
        """A script for sway to run, which writes its X display into a file once the test's own programs may use it:
        Xwayland lets in only its own user's."""
        script = self.folder / "tell-display"
        grant = f"xhost +si:localuser:{pwd.getpwuid(os.geteuid()).pw_name} >/dev/null\n" if as_user else ""
        script.write_text(f"{grant}echo \"$DISPLAY\" > display.new && mv display.new display\n")
        script.chmod(0o644)
        return script

    def press_key(self):
        self.session.run("wtype", "x")

    def focus_x_window(self, window):
        """Brings the Xwayland window with this X id to the front. X can show a window a moment before sway has taken
        it in, and until then sway finds nothing to focus."""
        try:
            self._focus(f"[id={window}]", f"sway to take in X window {window}", lambda: [window])
        except AssertionError as failure:
            taken = sorted(view["window"] for view in self.views() if view["shell"] == "xwayland")
            # xwininfo prints the window's name as X has it, which need not be UTF-8.
            told = subprocess.run(["xwininfo", "-id", str(window)], env=self.session.env, capture_output=True, timeout=60)
            state = told.stdout.decode(errors="replace").partition("Map State:")[2].split("\n")[0].strip()
            raise AssertionError(f"{failure}, which X has {state}; sway has X windows {taken}") from None

    def focus_title(self, text, what):
        """Brings the window whose title holds the text, letters, digits and dashes, to the front once sway has it: a
        browser on a busy machine may map a new window after sway has given the focus to another."""
        assert text.replace("-", "").isalnum(), text
        shown_by_x = lambda: self.session.run("xdotool", "search", "--onlyvisible", "--name", text).split()
        self._focus(f'[title="{text}"]', f"sway to show {what}", shown_by_x if self.xwayland else list)

    def _focus(self, criteria, what, shown_by_x):
        """Focuses the window that the criteria match. On a busy machine sway can fail to match an X window with the
        surface that Xwayland draws it on, and then never shows it; where X shows a window that sway still lacks after
        a while, it is shown again, and so matched anew."""
        tried = time.monotonic()

        def focused():
            nonlocal tried
            if self._command(f"{criteria} focus", check=False) is not None:
                return True
            if time.monotonic() - tried > 10:
                for window in shown_by_x():
                    self.session.run("xdotool", "windowunmap", "--sync", str(window))
                    self.session.run("xdotool", "windowmap", "--sync", str(window))
                tried = time.monotonic()
            return False

        wait_for(focused, what)

    def focus_process(self, process):
        """Brings a window of the process to the front."""
        wait_for(lambda: self._command(f"[pid={process.pid}] focus", check=False) is not None,
                 f"sway to take in a window of {process.args}")

    def shells_of(self, process):
        """How the process's windows are shown: "xdg_shell" for Wayland's own, "xwayland" for X's."""
        return {view["shell"] for view in self.views() if view.get("pid") == process.pid}

    def views(self):
        """Every window that sway shows."""
        def nodes(node):
            yield node
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                yield from nodes(child)
        # It passes on the titles of X windows as they were set, which need not be UTF-8.
        tree = json.loads(self._command("-t", "get_tree").decode(errors="replace"))
        return [node for node in nodes(tree) if "shell" in node]

    def _command(self, *arguments, check=True):
        """What sway answers. Where `check` is false, a command that sway refuses gives None."""
        socket = wait_for(lambda: next(self.folder.glob("sway-ipc.*.sock"), None), "sway's socket")
        done = subprocess.run(["swaymsg", "-s", str(socket), *arguments], env=self.session.env, capture_output=True,
                              check=check, timeout=60)
        return done.stdout if done.returncode == 0 else None


class SwayAndXwayland(Sway):
    xwayland = True


# Plasma 6 says "window" where Plasma 5 says "client".
PROBE = """
const plasma6 = workspace.windowList !== undefined;
const front = plasma6 ? workspace.activeWindow : workspace.activeClient;
const shown = Array.from(plasma6 ? workspace.windowList() : workspace.clientList()).map(window =>
    `${window.resourceClass}${window.normalWindow ? "" : " (not normal)"}${window.minimized ? " (minimized)" : ""}`);
print(`KWin shows ${shown.join(", ") || "nothing"}, with ${front ? front.resourceClass : "none"} in front`);
"""


class KWin(WaylandScreen):
    """Runs in a window of a private X server, through which it gets its input."""

    SERVICE = "org.kde.KWin"

    def __init__(self, session):
        self.host = X11Screen(session)
        super().__init__(session)
        # The installed file asks for a capability that a container may not have; a copy does not.
        program = shutil.copyfile(shutil.which("kwin_wayland"), session.runtime / "kwin_wayland")
        program.chmod(0o700)
        session.env["XDG_CURRENT_DESKTOP"] = "KDE"
        self.process = session.spawn(program, "--x11-display", session.env["DISPLAY"], "--no-lockscreen",
                                     env={"KWIN_COMPOSE": "Q"})
        self._use_socket_in(session.runtime)
        self.host.activate("KDE Wayland Compositor")
        wait_for(lambda: session.bus.name_has_owner(self.SERVICE), "KWin")

    def press_key(self):
        self.host.xdotool("key", "x")

    def say_what_it_shows(self):
        """Has KWin print into the desktop's log which window it has in front, which it shows, and whether Velmora's
        script is loaded: after a failure, what the compositor saw beside what Velmora heard."""
        probe = self.session.runtime / "probe.js"
        probe.write_text(PROBE)
        scripting = ("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting")
        loaded = self.session.bus.call_blocking(*scripting, "isScriptLoaded", "s", ["velmora"], timeout=10)
        print(f"KWin has Velmora's script {'loaded' if loaded else 'not loaded'}", file=self.session.log, flush=True)
        self.session.bus.call_blocking(*scripting, "loadScript", "ss", [str(probe), "probe"], timeout=10)
        self.session.bus.call_blocking(*scripting, "start", "", [], timeout=10)
        log = self.session.home / "desktop.log"
        wait_for(lambda: "KWin shows" in log.read_text(errors="replace"), "KWin to say what it shows", seconds=20)


class GnomeShell(WaylandScreen):
    SERVICE = "org.gnome.Shell"
    REMOTE = "org.gnome.Mutter.RemoteDesktop"

    def __init__(self, session):
        super().__init__(session)
        Logind(session)
        session.env.update(XDG_CURRENT_DESKTOP="GNOME", GSETTINGS_BACKEND="keyfile")
        session.run("gsettings", "set", "org.gnome.shell", "welcome-dialog-last-shown-version", "'999'")
        self._log_in()

    def set_up(self):
        assert self.allow() == "needsNewLogin"
        self.log_in_again()

    def log_in_again(self):
        self.process.terminate()
        self.process.wait()
        self._log_in()

    def press_key(self):
        bus = self.session.bus
        path = bus.get_object(self.REMOTE, "/org/gnome/Mutter/RemoteDesktop").CreateSession(dbus_interface=self.REMOTE)
        remote = dbus.Interface(bus.get_object(self.REMOTE, path), f"{self.REMOTE}.Session")
        remote.Start()
        for pressed in (True, False):
            remote.NotifyKeyboardKeysym(ord("x"), pressed)

    def _log_in(self):
        log = self.session.home / "gnome-shell.log"
        with open(log, "w") as output:
            self.process = self.session.spawn("gnome-shell", "--headless", "--wayland", "--no-x11", "--virtual-monitor",
                                              "1100x700", stdout=output, stderr=output)
        wait_for(lambda: "GNOME Shell started" in log.read_text(), "GNOME Shell")
        self._use_socket_in(self.session.runtime)
        shell = dbus.Interface(self.session.bus.get_object(self.SERVICE, "/org/gnome/Shell"), dbus.PROPERTIES_IFACE)
        shell.Set(self.SERVICE, "OverviewActive", False)
        wait_for(lambda: not shell.Get(self.SERVICE, "OverviewActive"), "the overview to close")

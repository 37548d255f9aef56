"""An X server with a window manager, and a person's hands."""

import os
import re
import subprocess
import time

from .session import wait_for


class X11Screen:
    def __init__(self, session):
        self.session = session
        reading, writing = os.pipe()
        self.server = session.spawn("Xvfb", "-displayfd", str(writing), "-noreset", "-nolisten", "tcp", "-screen", "0",
                                    "1400x900x24", pass_fds=[writing])
        os.close(writing)
        with open(reading) as display:
            session.env["DISPLAY"] = ":" + display.readline().strip()
        ready = session.runtime / "openbox-ready"
        session.spawn("openbox", "--startup", f"touch {ready}")
        wait_for(ready.exists, "the window manager")
        ready.unlink()

    def windows(self):
        """The titles by window id, of the windows that the window manager lists.

        Read property by property: some listing tools crash on a window that does not name its machine, as a
        compositor's own windows may not.
        """
        listed = self.session.run("xprop", "-root", "-notype", "_NET_CLIENT_LIST")
        ids = [str(int(id, 16)) for id in re.findall(r"0x[0-9a-fA-F]+", listed)]
        return {id: self.xdotool("getwindowname", id) for id in ids}

    def find(self, title):
        """Waits for a window whose title begins so, and gives its id."""
        return wait_for(lambda: next((id for id, text in self.windows().items() if text.startswith(title)), None),
                        f"a window titled {title!r}")

    def activate(self, title):
        window = self.find(title)
        wait_for(lambda: self.xdotool("windowactivate", window, "getactivewindow") == window, f"{title!r} in front")
        return window

    def close(self, title):
        window = self.find(title)
        self.session.run("wmctrl", "-i", "-c", window)
        wait_for(lambda: window not in self.windows(), f"{title!r} to close")

    def is_dark(self, title):
        """Judges by the window's last pixel."""
        dump = subprocess.run(["xwd", "-silent", "-id", self.find(title)], env=self.session.env, capture_output=True)
        return dump.stdout[-2] < 128

    def menu_is_open(self):
        """Whether one of Velmora's menus is showing. The window manager does not list such a window: it is found
        among all of them, as one shown by itself, outside the window manager's care."""
        listed = self.session.run("xwininfo", "-root", "-children")
        for id in re.findall(r'^\s+(0x[0-9a-fA-F]+) .*\("velmora" ', listed, re.MULTILINE):
            about = self.session.run("xwininfo", "-id", id)
            if "IsViewable" in about and "Override Redirect State: yes" in about:
                return True
        return False

    def open_terminal(self, title):
        terminal = self.session.spawn("xterm", "-T", title, "-e", "cat")
        self.activate(title)
        return terminal

    def start_tray(self):
        """An XEmbed tray in the top left corner."""
        self.session.spawn("trayer", "--edge", "top", "--align", "left", "--widthtype", "request", "--height", "24")

    def click_tray_icon(self, until, what):
        """Clicks the middle of the tray's icon until `until` holds. On a busy machine a click given as soon as the
        tray holds the icon can go unanswered, while the tray is still fitting the icon in or the window manager
        placing the panel: each click is aimed where the icon is then, and given again every few seconds."""
        clicked = None

        def probe():
            nonlocal clicked
            if until():
                return True
            if clicked is None or time.monotonic() - clicked > 5:
                icon = self._tray_icon_middle()
                if icon:
                    self.xdotool("mousemove", *icon, "click", "1")
                    clicked = time.monotonic()
            return False

        wait_for(probe, what)

    def _tray_icon_middle(self):
        """Where the middle of Velmora's icon in the tray is on the screen, once it is shown."""
        tree = self.session.run("xwininfo", "-tree", "-name", "panel")
        icon = next((line.split()[0] for line in tree.splitlines() if '"Velmora")' in line), None)
        if not icon:
            return None
        facts = dict(line.strip().split(": ", 1) for line in self.session.run("xwininfo", "-id", icon).splitlines()
                     if ": " in line)
        if facts.get("Map State") != "IsViewable":
            return None
        left, top = int(facts["Absolute upper-left X"]), int(facts["Absolute upper-left Y"])
        return str(left + int(facts["Width"]) // 2), str(top + int(facts["Height"]) // 2)

    def xdotool(self, *arguments):
        return self.session.run("xdotool", *arguments).strip()

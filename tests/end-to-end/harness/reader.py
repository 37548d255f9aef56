"""What a screen reader learns over the accessibility bus, and what the screen shows meanwhile."""

import os
import struct
import subprocess
import time
import zlib
from pathlib import Path

from .services import start_accessibility_bus
from .session import wait_for


def atspi():
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib

    return Atspi, GLib


OPENS_MENU = "Opens a menu."


class Node:
    """One accessible object, read once."""

    def __init__(self, accessible):
        Atspi, _ = atspi()
        self.accessible = accessible
        # Newer libraries call a push button only "button", in its name and its nick alike.
        role = accessible.get_role_name()
        self.role = "push button" if role in ("button", "push button menu") else role
        self.name = accessible.get_name() or ""
        self.description = accessible.get_description() or ""
        # A button that opens a menu says so once: by its role under Qt 6.8, and where Qt's bridge gives it only a push
        # button's role, as 6.4 does, in its description, which a screen reader reads after the role.
        self.opens_menu = [role == "push button menu", self.description.endswith(OPENS_MENU)].count(True) == 1
        self.states = {Atspi.StateType(state).value_nick for state in accessible.get_state_set().get_states()}
        extents = accessible.get_extents(Atspi.CoordType.SCREEN)
        self.box = (extents.x, extents.y, extents.width, extents.height)

    def __repr__(self):
        return f"{self.role} {self.name!r}"

    def children(self):
        found = (self.accessible.get_child_at_index(index) for index in range(self.accessible.get_child_count()))
        return [Node(child) for child in found if child]

    def ancestors(self):
        chain, parent = [], self.accessible.get_parent()
        while parent:
            chain.append(Node(parent))
            parent = parent.get_parent()
        return chain

    def find(self, role, name=None):
        """Every descendant with this role (and name), in reading order."""
        found = []
        for child in self.children():
            if child.role == role and (name is None or child.name == name):
                found.append(child)
            found += child.find(role, name)
        return found


class Reader:
    """Listens to the program as Orca does: to where the focus goes and what becomes selected. Only one per test
    process, because the library keeps its first bus."""

    def __init__(self, session):
        start_accessibility_bus(session)
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = session.env["DBUS_SESSION_BUS_ADDRESS"]
        self.session = session
        # $VELMORA_SCREENS keeps the screenshots, for a person to look at.
        self.shots = Path(os.environ.get("VELMORA_SCREENS", session.home / "screens"))
        self.shots.mkdir(exist_ok=True)
        Atspi, self.glib = atspi()
        Atspi.init()
        self.desktop = Atspi.get_desktop(0)
        self.focus_events = []
        self.selections = []
        # Each object that was told to have become checked or pressed, or to be so no longer, with its new state.
        self.checks = []
        # Each object that was told to have opened what it heads, or closed it, with its new state.
        self.expansions = []
        # What was told as it came into view, as a screen reader speaks a notification.
        self.notifications = []
        # Each object whose text caret was told to move, with the number of focus events told before it.
        self.caret_moves = []
        self.listener = Atspi.EventListener.new(self._heard)
        for kind in ("object:state-changed:focused", "object:state-changed:selected", "object:state-changed:checked",
                     "object:state-changed:expanded", "object:state-changed:showing", "object:text-caret-moved"):
            self.listener.register(kind)
        self.last_shot = None

    def _heard(self, event):
        if event.type == "object:text-caret-moved":
            self.caret_moves.append((event.source, len(self.focus_events)))
            return
        checked = event.type.endswith("checked")
        expanded = event.type.endswith("expanded")
        if event.detail1 != 1 and not (checked or expanded):
            return
        try:
            node = Node(event.source)
        except Exception:  # gone already
            return
        if event.type.endswith("showing"):
            if node.role == "notification":
                self.notifications.append(node.name)
        elif checked:
            self.checks.append((node, event.detail1 == 1))
        elif expanded:
            self.expansions.append((node, event.detail1 == 1))
        else:
            (self.focus_events if event.type.endswith("focused") else self.selections).append(node)

    def pump(self, seconds=0.0):
        deadline = time.monotonic() + seconds
        while True:
            while self.glib.MainContext.default().iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def hears(self, probe, what):
        """Waits until what has been heard satisfies `probe`."""
        def heard():
            self.pump(0.05)
            return probe()

        return wait_for(heard, what, seconds=20)

    def application(self):
        def found():
            for index in range(self.desktop.get_child_count()):
                child = self.desktop.get_child_at_index(index)
                if child and child.get_name() == "Velmora":
                    return Node(child)
            return None

        return wait_for(found, "Velmora on the accessibility bus")

    def frame(self, title):
        return wait_for(lambda: next((frame for frame in self.application().children()
                                      if frame.role == "frame" and frame.name.startswith(title)), None),
                        f"a frame titled {title!r}")

    def focus_lands(self, probe, what):
        """Waits for the focus to come to an object that satisfies `probe`, and gives it."""
        def landed():
            self.pump(0.05)
            last = self.focus_events[-1] if self.focus_events else None
            return last if last and probe(last) and self.is_focused(last) else None

        try:
            return wait_for(landed, what, seconds=20)
        except AssertionError as error:
            raise AssertionError(f"{error}; the focus went to {self.focus_events[-4:]}") from None

    def focused(self):
        """The object that has the focus now, of those that were told to have taken it."""
        return next((node for node in reversed(self.focus_events) if self.is_focused(node)), None)

    @staticmethod
    def is_focused(node):
        """Whether the object still has the focus; one that has gone since it took it has not."""
        try:
            return "focused" in Node(node.accessible).states
        except Exception:  # gone
            return False

    def stop(self, key, role, name=None, press=None):
        """Presses `key` and waits for the focus to come to an object of this role (and name, or beginning of a name).
        Gives the object, after making sure that the screen shows where it is."""
        matches = (lambda node: role in (None, node.role) and (name is None or node.name.startswith(name)))
        if key:
            press(key)
        self.focus_lands(matches, f"the focus on {role} {name!r} after {key}")
        # A list tells of its current row just after it takes the focus itself.
        self.pump(0.3)
        return self.focus_lands(matches, f"the focus to stay on {role} {name!r}")

    def is_heard_as_reached(self, node, since):
        """Whether, after the first `since` focus events, the object told once that it had the focus, before it told
        of its caret. Orca takes an object whose caret moves first for the one already in focus, and skips a focus
        that is told twice: either way it says nothing of the object."""
        told = [index for index in range(since, len(self.focus_events))
                if self.focus_events[index].accessible == node.accessible]
        return len(told) == 1 and not any(source == node.accessible and since <= count <= told[0]
                                          for source, count in self.caret_moves)

    def screenshot(self, label):
        """The window in front, also kept as a PNG for whoever looks at a failure. A capture of the whole screen
        shows some of our windows black under Xvfb, so it is the window's own."""
        window = self.session.run("xdotool", "getactivewindow").strip()
        origin = self.session.run("xwininfo", "-id", window)
        dump = subprocess.run(["xwd", "-id", window, "-silent"], env=self.session.env, capture_output=True,
                              check=True).stdout
        corner = [int(line.split(":")[1]) for line in origin.splitlines() if "Absolute upper-left" in line]
        image = Image(dump, *corner)
        write_png(self.shots / f"{len(list(self.shots.iterdir())):02d}-{label}.png", image)
        return image

    def screenshot_as_baseline(self, label):
        self.last_shot = self.screenshot(label)

    def sees_ring(self, node, label):
        """Whether the screen shows where the focus is on this object. Beside the last screenshot of the same window,
        the edge of the object's box has to have changed: a ring (or a selection plate) has come to it. In a window
        seen for the first time, the edge has to stand out from what lies just inside it, as a ring does."""
        before = self.last_shot
        time.sleep(0.25)
        self.last_shot = now = self.screenshot(label)
        if before is None or before.frame != now.frame:
            pairs = list(rim_and_inside(node.box))
            outstanding = sum(contrast(now[rim], now[inside]) > 60 for rim, inside in pairs)
            return outstanding >= 0.5 * len(pairs)
        # A ring is whole: each side of the box has changed, or stands out from what lies inside it as a ring does
        # where one was already shown at that place.
        def shows_ring(side, inward):
            changed = sum(before[point] != now[point] for point in side)
            standing_out = sum(contrast(now[point], now[point[0] + 4 * inward[0], point[1] + 4 * inward[1]]) > 60
                               for point in side)
            return side and (changed >= 0.25 * len(side) or standing_out >= 0.5 * len(side))

        return all(shows_ring(side, inward) for side, inward in sides_of(node.box, now))


def rim_and_inside(box, depth=5):
    """Points one pixel inside each side of the box, each with the point a few pixels further in."""
    x, y, width, height = box
    for dx in range(x + depth, x + width - depth):
        yield (dx, y + 1), (dx, y + depth)
        yield (dx, y + height - 2), (dx, y + height - depth)
    for dy in range(y + depth, y + height - depth):
        yield (x + 1, dy), (x + depth, dy)
        yield (x + width - 2, dy), (x + width - depth, dy)


def contrast(one, other):
    return max(abs(a - b) for a, b in zip(one, other)) if one and other else 0


def sides_of(box, image, band=2):
    """The points of a band along each side of the box, leaving out the corners, which a round ring cuts, each with
    the way into the box."""
    x, y, width, height = box
    right, bottom = x + width - 1, y + height - 1
    corner = min(width, height) // 3
    inside = [point for point in ((dx, dy) for dy in range(y, bottom + 1) for dx in range(x, right + 1))
              if image[point] is not None]
    yield [(dx, dy) for dx, dy in inside if dy - y < band and x + corner <= dx <= right - corner], (0, 1)
    yield [(dx, dy) for dx, dy in inside if bottom - dy < band and x + corner <= dx <= right - corner], (0, -1)
    yield [(dx, dy) for dx, dy in inside if dx - x < band and y + corner <= dy <= bottom - corner], (1, 0)
    yield [(dx, dy) for dx, dy in inside if right - dx < band and y + corner <= dy <= bottom - corner], (-1, 0)


class Image:
    """An xwd dump of a 24-bit screen."""

    def __init__(self, data, left=0, top=0):
        self.left, self.top = left, top
        header = struct.unpack(">25I", data[:100])
        header_size, self.width, self.height, bits, self.line = header[0], header[4], header[5], header[11], header[12]
        self.frame = (left, top, self.width, self.height)
        assert bits in (24, 32), f"{bits} bits a pixel"
        # Blue first.
        self.step = bits // 8
        self.pixels = memoryview(data)[header_size + header[19] * 12:]

    def __getitem__(self, point):
        """The pixel at a point of the screen; none outside the image."""
        x, y = point[0] - self.left, point[1] - self.top
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        start = y * self.line + self.step * x
        return bytes(self.pixels[start:start + 3])

    def rgb_rows(self):
        for y in range(self.height):
            row = self.pixels[y * self.line:y * self.line + self.step * self.width]
            out = bytearray(3 * self.width)
            out[0::3], out[1::3], out[2::3] = row[2::self.step], row[1::self.step], row[0::self.step]
            yield bytes(out)


def write_png(path, image):
    raw = b"".join(b"\0" + row for row in image.rgb_rows())

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", image.width, image.height, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 1)) +
                     chunk(b"IEND", b""))


class Keyboard:
    """For a scenario with a `reader`: the person's keys, and where each one leaves the focus."""

    def press(self, *keys):
        self.screen.xdotool("key", "--delay", "60", *" ".join(keys).split())

    def stop(self, key, role, name=None, ring=True):
        """Presses `key` (none for a focus that moves by itself) and gives the object that the focus comes to. With
        `ring`, the screen has to show where that is."""
        since = len(self.reader.focus_events)
        node = self.reader.stop(key, role, name, press=self.press)
        if node.role == "text":
            self.assertTrue(self.reader.is_heard_as_reached(node, since), f"{node} is not heard as it is reached")
        if ring:
            self.assertTrue(self.reader.sees_ring(node, node.name[:20]), f"no focus ring on {node}")
        return node

    def tab_to(self, role, name, key="Tab", most=12):
        """Tabs on until the focus comes to this object; each stop on the way has a name."""
        passed = []
        for _ in range(most):
            node = self.stop(key, None, ring=False)
            self.assertTrue(node.name, f"an unnamed Tab stop: {node}")
            if node.role == role and node.name.startswith(name):
                return node
            passed.append(node)
        self.fail(f"no {role} {name!r} within {most} Tab stops: {passed}")

    def choose_tab(self, name, key="Tab", most=12):
        """Tabs on to the row of tabs, which is one stop, and goes along it with the arrow keys to this tab."""
        tab = self.tab_to("page tab", "", key=key, most=most)
        names = [node.name for node in Node(tab.accessible.get_parent()).children()]
        step = "Right" if names.index(name) > names.index(tab.name) else "Left"
        while tab.name != name:
            tab = self.stop(step, "page tab")
        return tab

    def menu_items(self):
        """The items of the menu that has just opened, as the Down key reaches them."""
        item = self.stop("Down", "menu item", ring=False)
        return [node.name for node in Node(item.accessible.get_parent()).children() if node.role == "menu item"]

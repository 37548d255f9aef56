"""Runs the real program on a desktop of its own: a throw-away home folder, private buses and a private display.

A scenario starts only what it needs, so that whatever it leaves out is missing, as it may be on a real desktop:

    with Session() as session:
        screen = X11Screen(session)
        screen.open_terminal("notes")
        velmora = Velmora(session).start()
        velmora.wait_for_span(title="notes")

Everything but `X11Screen` works under any display server that puts its address into `session.env`.
"""

from .applications import ApplicationScenario
from .browser import Chromium, renamed_copy
from .browsers import Firefox, GnomeWeb
from .disk import SmallDisk, enter_own_mounts
from .scenario import Scenario
from .services import AnalyticsService, Dunst, Logind, SettingsPortal, StatusNotifierHost, start_accessibility_bus
from .session import Session, wait_for
from .velmora import SAMPLE_PERIOD, Velmora
from .wayland import GnomeShell, KWin, Sway, SwayAndXwayland
from .x11 import X11Screen

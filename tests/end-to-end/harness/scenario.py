import sys
import unittest

from .session import Session
from .velmora import Velmora
from .x11 import X11Screen


class Scenario(unittest.TestCase):
    """Each test gets a bare desktop and a program that is not started yet."""

    hour = 15
    desktop = X11Screen

    def setUp(self):
        self.session = self.enterContext(Session(self.hour))
        self.addCleanup(self._show_what_the_desktop_said)
        self.screen = self.desktop(self.session)
        self.velmora = Velmora(self.session)

    def _show_what_the_desktop_said(self):
        """After a failure, the end of what the desktop's own programs printed, which goes with the session."""
        result = getattr(getattr(self, "_outcome", None), "result", None)
        if not any(test is self for test, _ in getattr(result, "failures", []) + getattr(result, "errors", [])):
            return
        if hasattr(getattr(self, "screen", None), "say_what_it_shows"):
            try:
                self.screen.say_what_it_shows()
            except Exception as failure:
                print(f"The desktop could not say what it shows: {failure}", file=sys.stderr)
        self.session.log.flush()
        said = (self.session.home / "desktop.log").read_text(errors="replace").splitlines()
        print("What the desktop's programs said last:", *said[-80:], sep="\n", file=sys.stderr)

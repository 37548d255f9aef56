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
        self.screen = self.desktop(self.session)
        self.velmora = Velmora(self.session)

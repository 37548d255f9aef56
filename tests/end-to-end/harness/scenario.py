import unittest

from .session import Session
from .velmora import Velmora
from .x11 import X11Screen


class Scenario(unittest.TestCase):
    """Each test gets a bare X11 desktop and a program that is not started yet."""

    hour = 15

    def setUp(self):
        self.session = self.enterContext(Session(self.hour))
        self.screen = X11Screen(self.session)
        self.velmora = Velmora(self.session)

"""What the harness itself keeps to: a run that is stopped leaves nothing of its desktops behind."""

import contextlib
import os
import signal
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from harness import wait_for

# A scenario that starts a program on its desktop, tells its process id and home folder, and waits to be stopped.
# Indented, so that the build does not take it for one of the scenarios in this file.
CUT_SHORT = textwrap.dedent("""
    import time
    import unittest

    from harness import Session


    class CutShort(unittest.TestCase):
        def test_waits(self):
            session = self.enterContext(Session())
            program = session.spawn("sleep", "600")
            print(program.pid, session.home, flush=True)
            time.sleep(600)
""")


def allow_interrupts():
    """As at a terminal: Ctrl-C reaches a run even where the test's runner has it ignored."""
    signal.signal(signal.SIGINT, signal.SIG_DFL)


class Harness(unittest.TestCase):
    def test_a_run_that_is_stopped_ends_its_programs_and_removes_its_home(self):
        for stop in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(stop.name), tempfile.TemporaryDirectory() as folder:
                Path(folder, "cut_short.py").write_text(CUT_SHORT)
                run = subprocess.Popen([sys.executable, "-B", "-m", "unittest", "cut_short"], cwd=folder,
                                       env={**os.environ, "PYTHONPATH": str(Path(__file__).parent)},
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                       preexec_fn=allow_interrupts)
                with run:
                    pid, home = run.stdout.readline().split()
                    try:
                        run.send_signal(stop)
                        run.wait(30)
                        wait_for(lambda: not Path(f"/proc/{pid}").exists(), "the program to end", seconds=10)
                        self.assertFalse(Path(home).exists())
                    finally:
                        with contextlib.suppress(ProcessLookupError):
                            os.killpg(int(pid), signal.SIGKILL)

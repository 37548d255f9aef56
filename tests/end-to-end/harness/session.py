"""The home folder, the two buses and the processes of one private desktop."""

import atexit
import contextlib
import os
import signal
import subprocess
import tempfile
import time
from pathlib import Path

import dbus

# No service is started on demand: what a scenario did not start is not there.
BUS_CONFIGURATION = """<busconfig>
  <listen>unix:path={socket}</listen>
  <policy context="default">
    <allow user="*"/><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
  </policy>
</busconfig>"""


# unittest skips a test's clean-ups when the run is interrupted, and a session's programs are in sessions of their own,
# out of reach of the signal: so whatever is still open when the interpreter ends is closed then.
_open_sessions = set()


@atexit.register
def _close_open_sessions():
    for session in list(_open_sessions):
        session.close()


# A run that is told to end, as CI's is when it is stopped, unwinds as it would on Ctrl-C, and so gets to the above.
signal.signal(signal.SIGTERM, signal.default_int_handler)


def wait_for(probe, what, seconds=60):
    """Gives the probe's first true answer. The limit is only there to end a failing test."""
    deadline = time.monotonic() + seconds
    while not (answer := probe()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.05)
    return answer


def zone_where_hour_is(hour):
    east = (hour - time.gmtime().tm_hour + 11) % 24 - 11
    return f"Etc/GMT{-east:+d}"


class Session(contextlib.ExitStack):
    """`hour` is the local hour, so that a scenario neither crosses midnight nor meets the morning line by chance."""

    def __init__(self, hour=15):
        super().__init__()
        _open_sessions.add(self)
        self.callback(_open_sessions.discard, self)
        self.home = Path(self.enter_context(tempfile.TemporaryDirectory(prefix="velmora-", ignore_cleanup_errors=True)))
        self.runtime = self.home / "run"
        self.runtime.mkdir(mode=0o700)
        self.log = self.enter_context(open(self.home / "desktop.log", "w"))
        self.env = {name: value for name, value in os.environ.items() if name == "PATH" or name.endswith("SAN_OPTIONS")}
        self.env.update(HOME=str(self.home), XDG_RUNTIME_DIR=str(self.runtime), LANG="C.UTF-8",
                        TZ=zone_where_hour_is(hour), GSETTINGS_BACKEND="memory")
        self.bus = self._start_bus("DBUS_SESSION_BUS_ADDRESS", "bus")
        self.system_bus = self._start_bus("DBUS_SYSTEM_BUS_ADDRESS", "system-bus")

    def spawn(self, *command, env=None, **options):
        """Starts a program that ends, with its children, when the session does."""
        options = {"stdin": subprocess.DEVNULL, "stdout": self.log, "stderr": self.log, **options}
        process = subprocess.Popen(command, env={**self.env, **(env or {})}, start_new_session=True, **options)
        self.callback(self._end, process)
        return process

    def run(self, *command):
        """Runs a program to its end and gives what it printed."""
        return subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=60).stdout

    def ignore_leaks_in(self, library):
        """For the programs started from now on, when they are built with AddressSanitizer."""
        suppressions = self.runtime / "leaks"
        suppressions.write_text(f"leak:{library}\n")
        self.env["LSAN_OPTIONS"] = f"suppressions={suppressions}:print_suppressions=0"

    def _start_bus(self, variable, name):
        socket = self.runtime / name
        configuration = self.runtime / f"{name}.conf"
        configuration.write_text(BUS_CONFIGURATION.format(socket=socket))
        daemon = self.spawn("dbus-daemon", "--nofork", "--print-address", f"--config-file={configuration}",
                            stdout=subprocess.PIPE)
        with daemon.stdout:
            daemon.stdout.readline()
        self.env[variable] = f"unix:path={socket}"
        return self.enter_context(contextlib.closing(dbus.bus.BusConnection(self.env[variable])))

    @staticmethod
    def _end(process):
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGCONT)
            os.killpg(process.pid, signal.SIGTERM)
            with contextlib.suppress(subprocess.TimeoutExpired):
                process.wait(2)
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()

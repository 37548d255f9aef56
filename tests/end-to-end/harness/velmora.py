"""The program under test, its settings and its records."""

import configparser
import contextlib
import os
import pathlib
import re
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

from .session import wait_for

SAMPLE_PERIOD = 5
SAMPLES_LOGGED = "velmora.recording.debug=true"
# And what a compositor's script reports of the windows, for whoever reads a failure.
REPORTS_LOGGED = "velmora.platform.debug=true"
# What the program logs once a sample is over: the number of the window it saw, or that it saw none.
SAMPLED = re.compile(rb"velmora\.recording: sampled (?:window (\d+)|no window)$", re.MULTILINE)


class Velmora:
    """The program is the one that $VELMORA names. It is past its first run unless `onboardingVersion` is set to 0."""

    def __init__(self, session):
        self.session = session
        self.program = os.environ["VELMORA"]
        self.folder = session.home / ".local/share/Tessary"
        self.database = self.folder / "tessary.sqlite"
        self.settings_file = session.home / ".config/Tessary/Velmora.conf"
        self.log = session.home / "velmora.log"
        self.process = None
        self.configure(onboardingVersion=1)

    def settings(self):
        settings = configparser.RawConfigParser()
        settings.optionxform = str
        settings.read(self.settings_file)
        return settings

    def configure(self, group="General", **values):
        settings = self.settings()
        settings.read_dict({group: values})
        self.settings_file.parent.mkdir(parents=True, exist_ok=True)
        with open(self.settings_file, "w") as file:
            settings.write(file, space_around_delimiters=False)

    def launch(self, at_login=True, logging=None):
        """Starts a copy, as the login item does unless told otherwise, and gives its process. What it logs goes to the
        test's output and to `log`, each sample taken among it; `logging` names more to log, as QT_LOGGING_RULES
        does."""
        rules = ";".join(filter(None, [SAMPLES_LOGGED, REPORTS_LOGGED, logging]))
        process = self.session.spawn(self.program, *(["--at-login"] if at_login else []), stderr=subprocess.PIPE,
                                     env={"QT_LOGGING_RULES": rules})
        threading.Thread(target=self._keep_log, args=[process.stderr], daemon=True).start()
        return process

    def _keep_log(self, output):
        with output, open(self.log, "ab") as log:
            while chunk := output.read1(65536):
                sys.stderr.buffer.write(chunk)
                sys.stderr.buffer.flush()
                log.write(chunk)
                log.flush()

    def start(self, at_login=True, logging=None):
        """Starts the program and waits until it is under way."""
        before = self._running_since()
        self.process = self.launch(at_login, logging)
        wait_for(lambda: self._running_since() != before, "the launch")
        return self

    def quit(self):
        self.process.terminate()
        status = self.process.wait(60)
        assert status == 0, f"the program ended with status {status}"

    def query(self, sql, *values):
        with contextlib.closing(sqlite3.connect(self.database, timeout=30)) as connection, connection:
            connection.row_factory = sqlite3.Row
            return [dict(row) for row in connection.execute(sql, values)]

    def spans(self, **columns):
        """The stored spans with these values, oldest first."""
        conditions = "".join(f" AND {name} IS ?" for name in columns)
        return self.query(f"SELECT * FROM spans WHERE 1{conditions} ORDER BY id", *columns.values())

    def wait_for_span(self, after=0, focus=None, **columns):
        """Gives the first span with these values that begins at `after` or later. `focus`, if given, brings the window
        to the front, now and again every few seconds until the span is there: a window that maps late, as GIMP's
        welcome does, takes the focus from the one that had just been given it."""
        focused = None

        def probe():
            nonlocal focused
            if focus and (focused is None or time.monotonic() - focused > 3):
                focus()
                focused = time.monotonic()
            return next((span for span in self.spans(**columns) if span["start"] >= after), None)

        try:
            return wait_for(probe, f"a span with {columns}")
        except AssertionError as failure:
            raise AssertionError(f"{failure} among {self.spans()[-20:]}") from None

    def log_length(self):
        """A mark in the log, from which `wait_for_samples` counts."""
        return self.log.stat().st_size if self.log.exists() else 0

    def wait_for_samples(self, since, count=1, window=None):
        """Waits until `count` samples have ended in the log since the mark `since`; only those that saw `window`, an
        X window's number, if it is given. A sample that was under way at the mark may have seen the desktop as it
        was before; where that matters and the window cannot be named, wait for two."""
        def seen():
            with open(self.log, "rb") as log:
                log.seek(since)
                found = [match[1] for match in SAMPLED.finditer(log.read())]
            return len([number for number in found if window is None or number == str(int(window)).encode()]) >= count

        wait_for(seen, f"{count} sample(s)" + (f" of window {window}" if window else ""))

    def has_on_disk(self, text):
        """Whether the text is anywhere in the program's files, free pages and the journal included."""
        files = [*self.folder.rglob("*"), *self.settings_file.parent.rglob("*")]
        return any(text.encode() in file.read_bytes() for file in files if file.is_file())

    def leaves_trace(self, text):
        """Whether the text is in the data or configuration folders, in what the program logged, or in any file under
        the folder for temporary files, the test's own home included. Other programs' files there may come and go."""
        home = self.session.home
        folders = [home / ".local/share", home / ".config", tempfile.gettempdir()]
        files = [self.log, *(pathlib.Path(root, name) for folder in folders
                             for root, _, names in os.walk(folder, onerror=lambda _: None) for name in names)]
        return any(self._holds(file, text.encode()) for file in files)

    @staticmethod
    def _holds(file, text):
        try:
            return file.is_file() and not file.is_symlink() and text in file.read_bytes()
        except OSError:
            return False

    def _running_since(self):
        return self.settings().get("General", "runningSince", fallback=None)

"""A real Chromium with a profile of its own, showing loopback pages."""

import os
import pathlib
import shutil
import time

from .web import serve

QUIET = ["--no-first-run", "--disable-gpu", "--disable-quic", "--disable-sync", "--disable-background-networking",
         "--disable-component-update", "--disable-dev-shm-usage", "--password-store=basic", "--no-proxy-server",
         "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"]


class Chromium:
    def __init__(self, session, *switches, profile="chromium", language="en", page="<title>{name}</title>A page",
                 program="chromium", prefix=(), slow=0):
        """`page` is each page's HTML, with `{name}` for the name in its path. `prefix` is a command that starts the
        program, such as one that gives it a process namespace of its own. Each page comes `slow` seconds after it is
        asked for."""
        self.session = session
        self.language = language

        def answer(path, _):
            time.sleep(slow)
            return page.replace("{name}", path[1:]).encode()

        self.site = serve(session, answer)
        self.command = [*prefix, program, *QUIET, f"--user-data-dir={session.home / profile}", *switches]
        if os.geteuid() == 0:
            self.command.append("--no-sandbox")
        self.process = None

    def open(self, page, *switches):
        """Opens a window on a page whose title is `page`, and gives the page's address."""
        address = f"{self.site}/{page}"
        process = self.session.spawn(*self.command, "--new-window", *switches, address, env={"LANGUAGE": self.language})
        self.process = self.process or process
        return address


def renamed_copy(folder, name):
    """A copy of the browser's program under another name, beside links to everything it reads, and its path."""
    # Debian's command is a script that starts this.
    installed = pathlib.Path("/usr/lib/chromium/chromium")
    if not installed.exists():
        installed = pathlib.Path(os.path.realpath(shutil.which("chromium")))
    folder.mkdir()
    for entry in installed.parent.iterdir():
        if entry != installed:
            (folder / entry.name).symlink_to(entry)
    program = folder / name
    try:
        os.link(installed, program)
    except OSError:
        shutil.copy2(installed, program)
    return str(program)

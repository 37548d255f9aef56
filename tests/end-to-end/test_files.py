"""What Velmora writes, no one else can change, whatever the umask."""

import base64
import json
import os
import pwd
import secrets
import stat

from harness import Scenario, wait_for

PRIVATE_FOLDER = 0o700
PRIVATE_FILE = 0o600


def mode(path):
    return stat.S_IMODE(path.lstat().st_mode)


def modes_below(folder):
    return {path: mode(path) for path in [folder, *folder.rglob("*")]}


class Files(Scenario):
    def setUp(self):
        super().setUp()
        self.addCleanup(os.umask, os.umask(0))
        self.data = self.session.home / ".local/share"
        self.data.mkdir(mode=PRIVATE_FOLDER, parents=True)
        self.session.home.joinpath(".local").chmod(PRIVATE_FOLDER)

    def open_window(self, title):
        self.session.spawn("xmessage", "-title", title, title)
        self.screen.activate(title)

    def test_a_umask_that_takes_nothing_away_leaves_everything_to_the_person(self):
        tessary = self.velmora.folder
        link = self.data / "VelmoraLink"
        # As an earlier run under that umask left them.
        for folder in tessary, link, link / "cloud":
            folder.mkdir(mode=0o777)
        record = {"type": "BodyDay", "fields": {"day": "link", "source": "Velmora link",
                                                "stages": base64.b64encode(secrets.token_bytes(32)).decode()}}
        (link / "cloud/link-v1.json").write_text(json.dumps(record))

        self.open_window("private")
        self.velmora.start().wait_for_span(title="private")
        autostart = self.session.home / ".config/autostart"
        entry = autostart / "com.halvorn.tessary.desktop"
        settings = self.velmora.settings_file.parent
        wait_for(lambda: (link / "key").exists() and entry.exists(), "the key and the login entry")
        wait_for(lambda: (settings / "com.halvorn.tessary.conf").exists(), "the analytics settings")

        written = {**modes_below(tessary), **modes_below(link), **modes_below(settings)}
        # The record came from the other devices, and QSettings's lock files come and go.
        written = {path: bits for path, bits in written.items()
                   if path.parent != link / "cloud" and path.suffix != ".lock"}
        expected = {path: PRIVATE_FOLDER if path.is_dir() else PRIVATE_FILE for path in written}
        self.assertEqual(written, expected)
        self.assertIn(self.velmora.database, written)
        copy = list(self.session.runtime.glob("velmora-*"))
        self.assertEqual(len(copy), 2, "the socket for a second launch, and its lock")
        self.assertEqual([mode(path) & 0o077 for path in copy], [0, 0])
        self.assertEqual(mode(autostart) & 0o022, 0)
        self.assertEqual(mode(entry), 0o644)
        self.velmora.quit()

    def test_a_data_folder_of_someone_else_is_refused(self):
        if os.geteuid() == 0:
            theirs = self.session.home / "theirs"
            theirs.mkdir(mode=0o777)
            stranger = next(uid for uid in range(40000, 60000) if not any(p.pw_uid == uid for p in pwd.getpwall()))
            os.chown(theirs, stranger, stranger)
        else:
            theirs = self.session.home.anchor
        self.velmora.folder.symlink_to(theirs)

        process = self.velmora.launch()
        self.screen.activate("Velmora")
        self.screen.xdotool("key", "Return")
        self.assertEqual(process.wait(60), 1)
        self.assertFalse((self.velmora.folder / "tessary.sqlite").exists())

    def test_a_store_file_that_is_a_link_is_refused_and_nothing_is_written_through_it(self):
        elsewhere = self.session.home / "elsewhere"
        elsewhere.mkdir(mode=0o755)
        self.velmora.folder.mkdir(mode=PRIVATE_FOLDER)
        self.velmora.database.symlink_to(elsewhere / "x.sqlite")

        process = self.velmora.launch()
        self.screen.activate("Velmora")
        self.screen.xdotool("key", "Return")
        self.assertEqual(process.wait(60), 1)
        self.assertEqual(list(elsewhere.iterdir()), [])

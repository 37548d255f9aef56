"""A disk that is full, and a folder that may not be written to."""

import time

from harness import Scenario, SmallDisk, StatusNotifierHost, enter_own_mounts, wait_for


class Disk(Scenario):
    @classmethod
    def setUpClass(cls):
        enter_own_mounts()

    def setUp(self):
        super().setUp()
        self.disk = SmallDisk(self.session, self.velmora.folder.parent)
        self.open_window("before")
        self.velmora.start().wait_for_span(title="before")

    def open_window(self, title):
        # A terminal could not set up its device in a user namespace.
        self.session.spawn("xmessage", "-title", title, title)
        return self.screen.activate(title)

    def visit(self, title, recording=True):
        """Brings a new window to the front and waits until a sample has seen it, or, while nothing is recorded, until
        two have gone by."""
        since = self.velmora.log_length()
        window = self.open_window(title)
        if recording:
            self.velmora.wait_for_samples(since, window=window)
        else:
            self.velmora.wait_for_samples(since, count=2)

    def titles(self):
        self.assertEqual(self.velmora.query("PRAGMA integrity_check"), [{"integrity_check": "ok"}])
        return list(dict.fromkeys(span["title"] for span in self.velmora.spans() if span["title"]))

    def test_what_a_full_disk_refuses_is_written_when_there_is_room_again(self):
        tray = StatusNotifierHost(self.session)
        self.disk.fill()
        self.visit("full")
        tray.choose("Pause for 1 Hour")
        wait_for(lambda: tray.tooltip() == "Paused", "the pause")
        self.visit("paused", recording=False)
        self.assertEqual(self.titles(), ["before"])

        self.disk.free()
        self.velmora.wait_for_span(title="full")
        wait_for(lambda: self.velmora.query("SELECT 1 FROM meta WHERE k='paused_until'"), "the pause to be saved")
        self.assertEqual(self.titles(), ["before", "full"])

    def test_a_launch_on_a_full_disk_waits_for_room(self):
        self.velmora.quit()
        self.disk.fill()
        self.velmora.start()
        self.visit("full")
        self.assertEqual(self.titles(), ["before"])

        self.disk.free()
        self.velmora.wait_for_span(title="full")
        self.assertEqual(self.titles(), ["before", "full"])

    def test_a_read_only_folder_stops_neither_recording_nor_a_launch(self):
        self.velmora.folder.chmod(0o500)
        self.open_window("read-only")
        self.velmora.wait_for_span(title="read-only")
        self.velmora.quit()
        self.open_window("again")
        self.velmora.start().wait_for_span(title="again")
        self.assertEqual(self.titles(), ["before", "read-only", "again"])

    def test_a_read_only_file_gives_the_alert_rather_than_a_run_that_records_nothing(self):
        self.velmora.quit()
        self.velmora.database.chmod(0o400)
        process = self.velmora.launch()
        self.screen.activate("Velmora")
        self.screen.xdotool("key", "Return")
        self.assertEqual(process.wait(60), 1)

        self.velmora.database.chmod(0o600)
        self.open_window("again")
        self.velmora.start().wait_for_span(title="again")
        self.assertEqual(self.titles(), ["before", "again"])

    def put_read_only_file_in_the_stores_place(self):
        """Renames a read-only copy over the store while the program runs, and answers the alert that follows."""
        database = self.velmora.database
        self.velmora.query("PRAGMA wal_checkpoint(TRUNCATE)")
        copy = database.with_name("copy.sqlite")
        copy.write_bytes(database.read_bytes())
        copy.chmod(0o400)
        copy.rename(database)
        self.open_window("meanwhile")
        alert = self.screen.activate("Velmora")

        # A key pressed before the alert has taken the keyboard is lost on a busy machine.
        for _ in range(30):
            self.screen.xdotool("key", "Return")
            try:
                wait_for(lambda: alert not in self.screen.windows(), "the alert to be dismissed", seconds=2)
                break
            except AssertionError:
                self.screen.activate("Velmora")
        self.assertNotIn(alert, self.screen.windows())
        since = self.velmora.log_length()
        self.velmora.wait_for_samples(since, window=self.screen.activate("meanwhile"))
        self.assertEqual(self.titles(), ["before"])

    def test_a_read_only_file_put_in_the_stores_place_gives_the_alert_and_then_everything(self):
        self.put_read_only_file_in_the_stores_place()
        writable = time.time()
        self.velmora.database.chmod(0o600)
        span = self.velmora.wait_for_span(title="meanwhile")
        self.assertLess(span["start"], writable, "what was recorded meanwhile waited")
        self.velmora.quit()
        # The alert was in front for a moment too, and is recorded as any window is.
        self.assertEqual([title for title in self.titles() if title != "Velmora"], ["before", "meanwhile"])

    def test_a_quit_that_loses_what_the_store_would_not_take_says_so(self):
        self.put_read_only_file_in_the_stores_place()
        self.velmora.process.terminate()
        self.assertEqual(self.velmora.process.wait(60), 1)
        wait_for(lambda: b"Quitting with records that the store could not take" in self.velmora.log.read_bytes(),
                 "the loss in the log")
        # With its reason, on the same line.
        line = next(line for line in self.velmora.log.read_bytes().splitlines() if b"could not take" in line)
        self.assertTrue(line.endswith(b"Permission denied"), line)
        self.assertEqual(self.titles(), ["before"])

"""Windows, input, the lock, sleep and a sudden death."""

import time

from dbus.lowlevel import SignalMessage

from harness import SAMPLE_PERIOD, Logind, Scenario, wait_for


class Recording(Scenario):
    def test_windows_and_input_on_a_desktop_without_any_service(self):
        first = self.screen.open_terminal("- notes")
        self.velmora.start()
        notes = self.velmora.wait_for_span(kind="active", bundle_id="linux.debian-xterm", app="XTerm", title="notes")

        self.screen.xdotool("mousemove", "--window", self.screen.find("- notes"), "50", "50", "type", "hello")
        self.screen.xdotool("click", "1", "click", "3", "click", "2", "click", "4", "click", "5", "click", "5")
        self.screen.open_terminal("mail")
        mail = self.velmora.wait_for_span(title="mail")
        self.assertLessEqual(self.velmora.spans(id=notes["id"])[0]["end"], mail["start"])
        self.assertGreater(self.velmora.spans(id=notes["id"])[0]["end"], notes["start"])
        first.kill()

        self.assertEqual(self.velmora.launch().wait(60), 0, "a second launch only opens the first one's window")
        self.screen.activate("Velmora")
        self.velmora.wait_for_span(bundle_id="com.halvorn.tessary")
        self.screen.xdotool("type", "xxx")
        self.screen.close("Velmora")
        self.velmora.wait_for_span(after=mail["start"] + 0.001, title="mail")

        self.velmora.quit()
        self.assertEqual(self.velmora.query("SELECT sum(keys) k, sum(clicks) c, sum(scrolls) s FROM input_minutes"),
                         [{"k": 5, "c": 2, "s": 3}])

    def test_nothing_is_recorded_while_locked_or_asleep(self):
        logind = Logind(self.session)
        self.screen.open_terminal("notes")
        self.velmora.start().wait_for_span(title="notes")
        wait_for(logind.delays_sleep, "the delay of sleep")

        def screen_saver(active):
            message = SignalMessage("/ScreenSaver", "org.freedesktop.ScreenSaver", "ActiveChanged")
            message.append(active)
            self.session.bus.send_message(message)
            self.session.bus.flush()

        def sleep(sleeping):
            logind.set_sleeping(sleeping)
            wait_for(lambda: logind.delays_sleep() != sleeping, "the delay to be given up, or taken again")

        for set_away in (sleep, logind.set_locked_hint, lambda away: logind.request("Lock" if away else "Unlock"),
                         screen_saver):
            last = self.velmora.spans()[-1]
            set_away(True)
            wait_for(lambda: self.velmora.spans()[-1] != last, "the span to be closed")
            # A window that comes up behind the lock would be sampled at once.
            behind = self.screen.open_terminal("behind")
            self.velmora.wait_for_samples(self.velmora.log_length())
            behind.kill()
            self.screen.activate("notes")
            back = time.time()
            set_away(False)
            self.velmora.wait_for_span(after=back, title="notes")
        self.assertEqual(self.velmora.spans(title="behind"), [])

    def test_a_kill_loses_at_most_one_period(self):
        self.screen.open_terminal("notes")
        span = self.velmora.start().wait_for_span(title="notes")
        wait_for(lambda: self.velmora.spans()[-1]["end"] > span["start"] + 1, "the next sample")
        time.sleep(SAMPLE_PERIOD / 2)
        self.velmora.process.kill()
        killed = time.time()
        self.velmora.process.wait()

        self.assertEqual(self.velmora.query("PRAGMA integrity_check"), [{"integrity_check": "ok"}])
        self.assertLessEqual(killed - self.velmora.spans()[-1]["end"], SAMPLE_PERIOD)
        self.velmora.start().wait_for_span(after=killed, title="notes")

"""Real applications of the distribution, recorded under the names, icons and types that their desktop entries give
them, with their titles whole. Every application starts at once, and one session serves all of them."""

from harness import ApplicationScenario, SwayAndXwayland, wait_for

# Bundle identifier and name, as the desktop entries give them.
GEDIT = ("org.gnome.gedit", "gedit")
EVINCE = ("org.gnome.Evince", "Document Viewer")
TEXT_EDITOR = ("org.gnome.TextEditor", "Text Editor")
GIMP = ("linux.gimp", "GNU Image Manipulation Program")
TERMINAL = ("org.gnome.Terminal", "Terminal")
XTERM = ("linux.debian-xterm", "XTerm")

# xterm sets only WM_NAME: in Latin-1 where that holds the title, else in compound text, which has a character set of
# its own for each script.
XTERM_TITLES = ["Café crème", "Terminal – café 日本語 🚀", "日本語のメモ", "Привет, κόσμε"]

HUGE_NAME = "n" * (4 << 20)


def start_gtk_applications(session):
    """The GTK applications, each as the first of its kind, so that none waits for a service that is not there. Gives
    the process that owns the windows of each."""
    session.env.update(NO_AT_BRIDGE="1", GTK_A11Y="none")
    document = session.home / "notes.txt"
    document.write_text("notes\n")
    started = [(GEDIT, session.spawn("gedit", "--standalone", str(document))),
               (TEXT_EDITOR, session.spawn("gnome-text-editor", "--standalone", str(document))),
               (EVINCE, session.spawn("evince"))]
    # What the session bus would start for the terminal's own command, whose windows are the server's.
    server = session.spawn("/usr/libexec/gnome-terminal-server")
    wait_for(lambda: session.bus.name_has_owner("org.gnome.Terminal"), "the terminal's server")
    session.spawn("gnome-terminal")
    return [*started, (TERMINAL, server)]


def start_gimp(session):
    """Whichever GIMP the distribution has: 2.10 speaks only X; 3 is on GTK 3, and so on Wayland where the session asks
    for it."""
    return session.spawn("gimp", "--no-splash", "--no-data", "--no-fonts")


def start_xterms(session):
    """xterms with titles in several scripts. Gives each with its expected title and its process."""
    return [(XTERM, title, session.spawn("xterm", "-T", title, "-e", "cat")) for title in XTERM_TITLES]


class RealApplications(ApplicationScenario):
    def test_desktop_entries_name_the_windows_and_compound_text_titles_stay_whole(self):
        entries = self.session.home / ".local/share/applications"
        entries.mkdir(parents=True)
        (entries / "huge.desktop").write_text(
            f"[Desktop Entry]\nType=Application\nExec=xterm\nStartupWMClass=HugeName\nName={HUGE_NAME}\n")
        x_applications = [(GIMP, None, start_gimp(self.session)), *start_xterms(self.session)]
        gtk_applications = [(application, None, process)
                            for application, process in start_gtk_applications(self.session)]
        huge = self.session.spawn("xterm", "-class", "HugeName", "-T", "huge", "-e", "cat")
        self.velmora.start()

        expected = self.x_windows(gtk_applications + x_applications)
        for (bundle_id, name), window, title in expected:
            moment = self.velmora.spans()[-1]["start"] if self.velmora.spans() else 0
            self.velmora.wait_for_span(after=moment, focus=lambda: self.screen.xdotool("windowactivate", window),
                                       bundle_id=bundle_id, app=name, title=title)

        huge_window = self.window_of(huge)
        self.screen.xdotool("windowactivate", huge_window)
        self.assertEqual(self.velmora.wait_for_span(bundle_id="linux.huge", title="huge")["app"], "n" * 200)
        # The entry's name would be a megabyte in each span.
        for _, window, _ in expected[-3:] * 2:
            for shown in window, huge_window:
                since = self.velmora.log_length()
                self.screen.xdotool("windowactivate", shown)
                self.velmora.wait_for_samples(since, window=shown)
        self.velmora.quit()
        self.assertGreaterEqual(len(self.velmora.spans(bundle_id="linux.huge")), 7)
        self.assertLess(self.velmora.database.stat().st_size, 1 << 20)

        # xterm's icon is letters alone, which the program draws too small to see; its row shows a symbol instead.
        self.check_types_and_icons([GEDIT, EVINCE, TEXT_EDITOR, GIMP, TERMINAL], also_typed=[XTERM])


class RealApplicationsUnderSway(ApplicationScenario):
    """As a person has them who runs sway with Xwayland: the GTK 3 and 4 applications on Wayland, the others on X."""

    desktop = SwayAndXwayland

    def test_desktop_entries_name_the_windows_and_x_titles_stay_whole(self):
        self.screen.set_up()
        self.session.env["GDK_BACKEND"] = "wayland"
        gtk_applications = start_gtk_applications(self.session)
        gimp = start_gimp(self.session)
        xterms = start_xterms(self.session)
        # GIMP 2.10 speaks only X; GIMP 3 comes up on Wayland.
        gimp_on_x = wait_for(lambda: self.screen.shells_of(gimp), "GIMP's window") == {"xwayland"}
        x_windows = self.x_windows([(GIMP, None, gimp)] * gimp_on_x + xterms)
        # Found by their processes, as their app ids differ from one version to the next.
        wayland_applications = gtk_applications + [(GIMP, gimp)] * (not gimp_on_x)
        for application, process in wayland_applications:
            shells = wait_for(lambda: self.screen.shells_of(process), f"a window of {application[1]}")
            self.assertEqual(shells, {"xdg_shell"}, application)
        self.velmora.start()
        for (bundle_id, name), process in wayland_applications:
            moment = self.velmora.spans()[-1]["start"] if self.velmora.spans() else 0
            span = self.velmora.wait_for_span(after=moment, focus=lambda: self.screen.focus_process(process),
                                              bundle_id=bundle_id, app=name)
            self.assertTrue(span["title"], span)
        # The compositor names X windows by their class, and is given their titles only in UTF-8 or Latin-1.
        for (bundle_id, name), window, title in x_windows:
            moment = self.velmora.spans()[-1]["start"]
            self.velmora.wait_for_span(after=moment, focus=lambda: self.screen.focus_x_window(window),
                                       bundle_id=bundle_id, app=name, title=title)

        # Velmora's own window, although its desktop entry is not installed.
        self.assertEqual(self.velmora.launch().wait(60), 0)
        self.velmora.wait_for_span(bundle_id="com.halvorn.tessary", app="Velmora")
        self.velmora.quit()
        self.check_types_and_icons([GEDIT, EVINCE, TEXT_EDITOR, TERMINAL, GIMP], also_typed=[XTERM])

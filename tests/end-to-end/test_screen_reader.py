"""The windows, used from the keyboard alone and followed over the accessibility bus, as a screen reader does."""

import contextlib
import re
import sqlite3
import time

from harness import Scenario, StatusNotifierHost, wait_for
from harness.reader import Keyboard, Node, Reader, contrast

DAY = 24 * 3600


class ScreenReaderMainWindow(Keyboard, Scenario):
    def setUp(self):
        super().setUp()
        self.reader = Reader(self.session)
        self.velmora.start()
        now = time.time()
        for days in (1, 2, 3):
            self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id) VALUES (?, ?, 'active', 'Code', "
                               "'com.microsoft.VSCode')", now - days * DAY, now - days * DAY + days * 3600)
        # Yesterday, where the window lands, also has a page in the browser and a second window of the editor.
        for back, app, bundle, title, url in ((7200, "Chromium", "org.chromium.Chromium", "Notes",
                                               "https://example.org/notes"),
                                              (3600, "Code", "com.microsoft.VSCode", "main.cpp", None)):
            start = now - DAY - back
            self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id, title, url, domain) VALUES "
                               "(?, ?, 'active', ?, ?, ?, ?, ?)", start, start + 1800, app, bundle, title, url,
                               url and "example.org")
        self.velmora.launch(at_login=False)
        self.screen.activate("Velmora")

    def test_days_rows_and_commands_are_heard_and_reached(self):
        reader = self.reader
        frame = reader.frame("Velmora — ")
        landing = reader.focus_lands(lambda node: node.role == "list item", "the focus on the landing day")
        self.assertIn("selected", landing.states)
        self.assertIn(landing.name.split(",")[1].strip(), frame.name)

        # Stepping through the days is heard row by row, and the window's title follows.
        earlier = self.stop("Down", "list item", ring=False)
        self.assertNotEqual(earlier.name, landing.name)
        self.assertEqual(reader.selections[-1].name, earlier.name)
        wait_for(lambda: earlier.name.split(",")[1].strip() in reader.frame("Velmora — ").name, "the title")
        self.assertIn("list", [node.role for node in earlier.ancestors()])
        self.stop("Up", "list item", landing.name, ring=False)
        # The sidebar shows its selection and no ring; the stops after it are judged against this screenshot.
        reader.screenshot_as_baseline("sidebar")

        # Every Tab stop has a name and shows where it is.
        for name in ("Patterns", "December", "Previous", "Next", "Today", "Look", "Pause", "Menu"):
            self.stop("Tab", None if name in ("Patterns", "December") else "push button", name,
                      ring=name not in ("Patterns", "December"))
        tabs = self.stop("Tab", "page tab", "Overview")
        self.assertIn("selected", tabs.states)
        self.assertEqual(tabs.ancestors()[0].role, "page tab list")

        # The look popover gives the focus back to Look with its ring, where Return opens it again.
        self.stop("shift+Tab shift+Tab shift+Tab", "push button", "Look", ring=False)
        self.press("space")
        self.stop("Escape", "push button", "Look")
        self.press("Return")
        # The focus is on the look that is chosen, with its ring, as it was opened from the keyboard.
        look = self.stop("", "radio button")
        self.assertIn("checked", look.states)
        self.stop("Escape", "push button", "Look", ring=False)
        # A look picked takes the popover away with it, and the choice is heard from the window.
        self.press("Return")
        self.stop("", "radio button", look.name)
        self.press("space")
        self.stop("", "push button", "Look", ring=False)
        reader.hears(lambda: look.name in reader.notifications, "the look picked")

        # The list: rows are followed as they are picked, and the Menu key opens the picked row's menu.
        # The tabs are one Tab stop, the one shown, and the arrow keys choose among them.
        self.stop("Tab Tab Tab", "page tab", "Overview")
        self.stop("Right", "page tab", "Apps")
        wait_for(lambda: "selected" in reader.frame("Velmora — ").find("page tab", "Apps")[0].states, "the tab")
        self.tab_to("panel", "Apps")
        row = self.stop("Down", "list item", "Code", ring=False)
        self.assertIn("selected", row.states)
        self.assertEqual(reader.selections[-1].name, row.name)
        self.stop("Down", "list item", "Chromium", ring=False)
        self.press("Menu")
        self.assertIn("Hide This App", self.menu_items())
        self.press("Escape")
        self.press("shift+F10")
        self.assertIn("Hide This App", self.menu_items())
        self.press("Escape")

        # The inspector's page rows offer their commands to the keyboard.
        self.choose_tab("Websites", key="shift+Tab")
        self.tab_to("panel", "Websites")
        self.stop("Down", "list item", "example.org", ring=False)
        self.tab_to("push button", "Notes")
        self.assertTrue(self.reader.sees_ring(self.reader.focus_events[-1], "page row"))
        self.press("space")
        self.assertEqual(self.menu_items(), ["Open Page", "Copy Address"])
        self.press("Escape")

        # Hiding an app takes its row away from under the focus; what came of it is told.
        self.choose_tab("Apps", key="shift+Tab", most=15)
        self.tab_to("panel", "Apps")
        self.stop("Down", "list item", "Code", ring=False)
        self.press("Menu")
        self.assertIn("Hide This App", self.menu_items())
        if reader.focus_events[-1].name != "Hide This App":
            self.stop("Down", "menu item", "Hide This App", ring=False)
        self.press("Return")
        reader.hears(lambda: "The app is hidden." in reader.notifications, "the app hidden")
        # The selection, and with it the focus, goes on to the row that came after it.
        self.stop("", "list item", "Chromium", ring=False)


class ScreenReaderChoices(Keyboard, Scenario):
    def setUp(self):
        super().setUp()
        self.reader = Reader(self.session)
        self.velmora.start()
        # Yesterday, where the window lands.
        start = time.time() - DAY
        self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id) VALUES (?, ?, 'active', 'Code', "
                           "'com.microsoft.VSCode')", start, start + 3600)
        self.velmora.launch(at_login=False)
        self.screen.activate("Velmora")

    def test_choices_are_heard_and_the_focus_stays_beside_a_control_that_goes_grey(self):
        reader = self.reader
        reader.frame("Velmora — ")
        reader.focus_lands(lambda node: node.role == "list item", "the focus on the landing day")

        # Next brings the window to today, where Next and Today go grey: the focus stays beside them, with its ring.
        self.tab_to("push button", "Next")
        self.press("space")
        self.stop("", "push button", "Previous")
        self.assertFalse(any(node.role == "text" for node in reader.focus_events))
        # Today does the same, and the focus stays beside it too, rather than on a tab below it that is nearer.
        self.press("space")
        self.tab_to("push button", "Today")
        self.press("space")
        self.stop("", "push button", "Previous")
        self.press("space")

        # A lens tab that is picked says so itself, as it is picked.
        self.choose_tab("Apps")
        reader.hears(lambda: any(node.role == "page tab" and node.name == "Apps" for node in reader.selections),
                     "Apps heard as selected")

        # A section's filter stays on once pressed, and pressing it is heard both ways. Qt's bridge has no toggle
        # button, and a push button's state a screen reader does not read out: so it is a check box.
        self.tab_to("panel", "Apps")
        section = self.stop("Tab", "check box", "Work tools", ring=False)
        self.assertNotIn("checked", section.states)
        self.press("space")
        reader.hears(lambda: (section.name, True) in [(node.name, on) for node, on in reader.checks], "the filter on")
        self.assertIn("checked", Node(section.accessible).states)
        self.press("space")
        reader.hears(lambda: (section.name, False) in [(node.name, on) for node, on in reader.checks],
                     "the filter off")


class ScreenReaderLists(Keyboard, Scenario):
    def setUp(self):
        super().setUp()
        self.reader = Reader(self.session)
        self.velmora.start()
        # Sixty days back, many more than the sidebar builds at once.
        now = time.time()
        for days in range(1, 61):
            self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id) VALUES (?, ?, 'active', 'Code', "
                               "'com.microsoft.VSCode')", now - days * DAY, now - days * DAY + 3600)
        # The day before yesterday, to which the sidebar's Down takes the window, has two work tools and a browser.
        for back, minutes, app, bundle in ((5 * 3600, 30, "Terminal", "org.gnome.Terminal"),
                                           (4 * 3600, 20, "Chromium", "org.chromium.Chromium")):
            start = now - 2 * DAY - back
            self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id) VALUES (?, ?, 'active', ?, ?)",
                               start, start + minutes * 60, app, bundle)
        self.velmora.launch(at_login=False)
        self.screen.activate("Velmora")

    def assert_is_counted_among(self, row, name):
        """The row is one of the items of a list of this name, at its own place, so that a reader says "3 of 60"."""
        parent = Node(row.accessible.get_parent())
        self.assertEqual((parent.role, parent.name), ("list", name))
        items = parent.children()
        self.assertEqual(items[row.accessible.get_index_in_parent()].name, row.name)
        return items

    def test_every_row_is_an_item_of_its_named_list(self):
        reader = self.reader
        reader.frame("Velmora — ")
        landing = reader.focus_lands(lambda node: node.role == "list item", "the focus on the landing day")
        # Every day is there, also those that are out of reach and not built, each with its own date, once the days
        # have loaded: a slow build may show the landing day before the others. Each is counted among the days of its
        # month alone, whose header is heard beside that list and counted in none.
        month = Node(landing.accessible.get_parent())
        self.assert_is_counted_among(landing, month.name)
        def dated_days():
            months = Node(month.accessible.get_parent())
            days = [day for node in months.children() if node.role == "list" for day in node.children()]
            dated = [node.name for node in days if node.name[:1].isalpha() and "," in node.name]
            return (months, days, dated) if len(dated) >= 60 else None
        months, days, dated = wait_for(dated_days, "every day in the list", seconds=30)
        self.assertEqual((months.role, months.name), ("panel", "Days"))
        places = months.children()
        self.assertEqual([node.role for node in places], ["push button", "list"] * (len(places) // 2))
        for header, month_days in zip(places[::2], places[1::2]):
            self.assertTrue(month_days.name.startswith(header.name), (header, month_days))
        self.assertEqual({node.role for node in days}, {"list item"})
        self.assertEqual(len(set(dated)), len(dated))
        self.assertTrue(any("showing" not in node.states for node in days))
        earlier = self.stop("Down", "list item", ring=False)
        if Node(earlier.accessible.get_parent()).name == month.name:
            self.assertEqual(earlier.accessible.get_index_in_parent(), landing.accessible.get_index_in_parent() + 1)
        # Patterns stands beside the days, in no list, or a reader would count it among entries it is none of.
        patterns = self.stop("Tab", "push button", "Patterns", ring=False)
        self.assertNotIn("list", [node.role for node in patterns.ancestors()])

        # In the Apps list each section's rows are the items of a list of its own, named as its header is, so that a
        # row is counted among its section's rows alone; the headers are heard beside the lists, in the order shown.
        self.choose_tab("Apps", most=15)
        self.tab_to("panel", "Apps")
        first = lambda nodes: [node.name.split(",")[0] for node in nodes]
        code = self.stop("Down", "list item", "Code", ring=False)
        self.assertEqual(first(self.assert_is_counted_among(code, "Work tools")), ["Code", "Terminal"])
        terminal = self.stop("Down", "list item", "Terminal", ring=False)
        self.assertEqual(terminal.accessible.get_index_in_parent(), 1)
        chromium = self.stop("Down", "list item", "Chromium", ring=False)
        self.assertEqual(first(self.assert_is_counted_among(chromium, "Browsers")), ["Chromium"])
        sections = Node(code.accessible.get_parent().get_parent())
        # The link in the Browsers header is heard beside it, not inside the check box, whose state is none of its.
        self.assertEqual([(node.role, name) for node, name in zip(sections.children(), first(sections.children()))],
                         [("check box", "Work tools"), ("list", "Work tools"),
                          ("check box", "Browsers"), ("push button", "Counted by site in Websites"),
                          ("list", "Browsers")])
        link = sections.children()[3]
        self.assertNotIn("check box", [node.role for node in link.ancestors()])
        self.assertFalse(sections.children()[2].children())
        # Each of them and what holds it agree on where it stands, both ways.
        for index, node in enumerate(sections.children()):
            self.assertEqual(node.accessible.get_index_in_parent(), index, node)
            self.assertEqual(Node(node.accessible.get_parent()).box, sections.box, node)

        # The list's search field is heard as it is reached, from its shortcut and by Tab alike.
        self.stop("ctrl+f", "text", "Search")
        self.stop("shift+Tab", None, ring=False)
        self.stop("Tab", "text", "Search")


class ScreenReaderFirstRun(Keyboard, Scenario):
    def test_each_page_takes_the_focus_and_the_looks_say_which_is_current(self):
        self.reader = reader = Reader(self.session)
        self.velmora.configure(onboardingVersion=0)
        self.velmora.start()
        self.screen.activate("Welcome to Velmora")
        reader.frame("Welcome to Velmora")

        # Each page is read from where the focus lands: on its way on, inside the page that its heading names.
        for heading in ("", "Pick how your day looks"):
            self.press("Return")
            button = reader.focus_lands(lambda node: node.role == "push button" and node.name in ("Continue",
                                                                                                   "Open Velmora"),
                                        "the focus on the new page")
            self.assertTrue(reader.sees_ring(button, button.name))
            if heading:
                self.assertIn(heading, [node.name for node in button.ancestors()])
        looks = reader.frame("Welcome to Velmora").find("radio button")
        self.assertEqual(len(looks), 6)
        self.assertEqual([look.name for look in looks if "checked" in look.states], ["Mountain"])
        self.press("Return")
        reader.frame("Velmora — ")


class ScreenReaderImportReport(Keyboard, Scenario):
    def test_the_report_is_read_as_the_headings_and_lists_that_it_shows(self):
        self.reader = reader = Reader(self.session)
        self.velmora.configure(onboardingVersion=0)
        self.velmora.start()
        now = time.time()
        for days in (2, 3):
            self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id) VALUES (?, ?, 'active', 'Code', "
                               "'com.microsoft.VSCode')", now - days * DAY, now - days * DAY + 3 * 3600)
        self.screen.activate("Welcome to Velmora")
        reader.frame("Welcome to Velmora")
        self.press("Return")
        reader.focus_lands(lambda node: node.name == "Continue", "the focus on the report's Continue")

        page = reader.frame("Welcome to Velmora")
        headings = [node.name for node in wait_for(lambda: page.find("heading") or None, "the report's headings")]
        self.assertEqual(headings[1:], ["Apps you use most", "Sites you visit most"])
        self.assertTrue(headings[0].startswith("Velmora found your last"), headings)
        # Each app is one item of its list, read as its name and its time, and the list without entries is none.
        apps = page.find("list", "Apps you use most")
        self.assertEqual(len(apps), 1)
        rows = apps[0].children()
        self.assertEqual([node.role for node in rows], ["list item"])
        # A length of time is heard in words, not as a time of day.
        self.assertRegex(rows[0].name, r"^Code, \d+ hours?(, \d+ minutes?)? a day$")
        self.assertIn("showing", rows[0].states)
        self.assertFalse(page.find("list", "Sites you visit most"))
        # What was found is told as it comes, as the page changes around the focus.
        reader.hears(lambda: headings[0] in reader.notifications, "what was found")


class ScreenReaderSettings(Keyboard, Scenario):
    def test_tabs_looks_and_the_delete_alert_say_where_the_focus_is(self):
        self.reader = reader = Reader(self.session)
        self.velmora.configure(settingsTab="look")
        self.tray = StatusNotifierHost(self.session)
        self.velmora.start()

        # The settings' tabs are page tabs, and the look tab's cards are radio buttons.
        self.tray.choose("Settings…")
        self.screen.activate("Velmora Settings")
        tabs = reader.frame("Velmora Settings").find("page tab list")[0].children()
        self.assertEqual([tab.name for tab in tabs], ["General", "Look", "Tracking", "Sources", "Privacy"])
        self.assertEqual([tab.name for tab in tabs if "selected" in tab.states], ["Look"])
        # The looks are one Tab stop, the one chosen, and the arrow keys choose among them.
        self.tab_to("radio button", "Mountain")
        other = self.stop("Right", "radio button")
        self.assertTrue(other.accessible.get_description().startswith("Time by"))
        wait_for(lambda: [look.name for look in reader.frame("Velmora Settings").find("radio button")
                          if "checked" in look.states] == [other.name], "another look")
        # Both looks say so: the one chosen and the one left.
        reader.hears(lambda: {(node.name, on) for node, on in reader.checks} >= {(other.name, True), ("Mountain", False)},
                     "the change of look heard")

        # A switch that is on is its accent's colour, and its ring is not.
        self.choose_tab("General", key="shift+Tab")
        switch = self.tab_to("check box", "Open Velmora when you log in")
        self.assertIn("checked", switch.states)
        # A switch's subtitle and a look's tagline are what a reader says of them after their names.
        updates = reader.frame("Velmora Settings").find("check box", "Keep Velmora up to date")[0]
        self.assertTrue(updates.accessible.get_description().startswith("New versions download"))
        self.assertTrue(reader.sees_ring(switch, "switch"))
        x, y, width, height = switch.box
        ring, track = reader.last_shot[x + width // 2, y + 1], reader.last_shot[x + 8, y + height // 2]
        self.assertGreater(contrast(ring, track), 60, (ring, track))

        # The delete alert starts on Cancel, with its ring, and Return answers with it.
        self.choose_tab("Privacy", key="shift+Tab")
        self.tab_to("push button", "Delete All Data", most=20)
        self.assertTrue(reader.sees_ring(reader.focus_events[-1], "delete"))
        self.press("space")
        self.stop("", "push button", "Cancel")
        self.press("Return")
        wait_for(lambda: all(node.role != "dialog" for node in reader.application().children()), "the alert to go")
        self.assertTrue(self.velmora.spans() or self.velmora.database.exists())


class ScreenReaderOutcomes(Keyboard, Scenario):
    def test_what_came_of_an_export_a_hidden_site_and_the_imports_is_told(self):
        self.reader = reader = Reader(self.session)
        self.velmora.configure(settingsTab="privacy")
        self.tray = StatusNotifierHost(self.session)
        self.velmora.start()
        self.velmora.query("INSERT INTO spans(start, end, kind, app) VALUES(1700000000, 1700000060, 'active', 'Editor')")
        self.tray.choose("Settings…")
        self.screen.activate("Velmora Settings")

        self.tab_to("push button", "Export", key="shift+Tab")
        self.press("space")
        self.screen.activate("Export")
        self.press("Return")
        # The program's own record of this minute is saved too.
        reader.hears(lambda: any(re.fullmatch(r"Saved \d+ records\.", text) for text in reader.notifications),
                     "the export's outcome")

        self.choose_tab("Tracking", key="shift+Tab", most=20)
        self.tab_to("text", "Hide a website", most=40)
        self.press(*"n e w s period e x a m p l e Return".split())
        reader.hears(lambda: "news.example is hidden." in reader.notifications, "the site hidden")

        # Both of the Sources tab's imports tell what they brought in: the browsers' history, and Timing's, whose row
        # comes while the tab is open.
        self.choose_tab("Sources", key="shift+Tab", most=40)
        # Timing's records are of the time before any of this program's own, which they would replace.
        self.write_timing(1700000000 - DAY)
        wait_for(lambda: len(reader.frame("Velmora Settings").find("push button", "Bring It In")) == 2, "Timing's row")
        # The same step in two rows is heard with what each brings in.
        self.assertEqual([button.accessible.get_description()
                          for button in reader.frame("Velmora Settings").find("push button", "Bring It In")],
                         ["Your browsing before today", "Your history in Timing"])
        self.tab_to("push button", "Bring It In", most=20)
        self.press("space")
        reader.hears(lambda: "Read your browsers' history. Nothing from before Velmora needed it."
                     in reader.notifications, "the browsers' history read")
        # The row that is done gives the focus to the next one's button.
        wait_for(lambda: len(reader.frame("Velmora Settings").find("push button", "Bring It In")) == 1, "the row done")
        self.stop("", "push button", "Bring It In")
        self.press("space")
        reader.hears(lambda: "Your earlier records are brought in." in reader.notifications, "Timing's records in")
        self.assertTrue(self.velmora.spans(bundle_id="com.example.Earlier"))

    def write_timing(self, start):
        """Timing's database, which comes into its place whole, as the program may look at any moment."""
        folder = self.session.home / "Library/Application Support/info.eurocomp.Timing2"
        folder.mkdir(parents=True)
        aside = self.session.home / "SQLite.db"
        with contextlib.closing(sqlite3.connect(aside)) as timing, timing:
            timing.executescript("""
                CREATE TABLE Application(id INTEGER PRIMARY KEY, bundleIdentifier, title);
                CREATE TABLE Title(id INTEGER PRIMARY KEY, stringValue);
                CREATE TABLE Path(id INTEGER PRIMARY KEY, stringValue);
                CREATE TABLE AppActivity(startDate REAL, endDate REAL, applicationID INTEGER, titleID INTEGER,
                                         pathID INTEGER, isDeleted INTEGER);
                INSERT INTO Application VALUES(1, 'com.example.Earlier', 'Earlier');""")
            timing.execute("INSERT INTO AppActivity VALUES(?, ?, 1, NULL, NULL, 0)", (start, start + 1800))
        aside.rename(folder / "SQLite.db")


class ScreenReaderSmallWindows(Keyboard, Scenario):
    def test_about_is_named_rows_that_go_leave_the_focus_on_the_next_and_the_keys_work_in_both(self):
        self.reader = reader = Reader(self.session)
        self.velmora.configure(settingsTab="tracking")
        self.tray = StatusNotifierHost(self.session)
        self.velmora.start()
        self.velmora.query("INSERT OR REPLACE INTO meta (k, v) VALUES ('hidden_sites', ?)",
                           "first.example\nsecond.example\nthird.example")

        # The window keeps its empty title, but a reader names it; the application's shortcuts work in it too.
        self.tray.choose("About Velmora")
        reader.hears(lambda: "active" in reader.frame("About Velmora").states, "About in front")
        # What it says is a stop that a reader hears whole, not text found only by looking about.
        self.assertTrue([node for node in reader.frame("About Velmora").find("section")
                         if node.name.startswith("Velmora Version") and "focusable" in node.states])
        self.press("ctrl+comma")

        # Showing a hidden site again takes away its row; the focus goes on to the next site's Show, not to the tabs.
        reader.frame("Velmora Settings")
        self.screen.activate("Velmora Settings")
        self.tab_to("push button", "Show", most=40)
        second = self.tab_to("push button", "Show")
        # Each is named by what it does, as is the field beside them.
        self.assertEqual(second.name, "Show second.example again")
        self.assertTrue(reader.frame("Velmora Settings").find("text", "Hide a website"))
        self.press("space")
        wait_for(lambda: "second.example" not in self.velmora.query("SELECT v FROM meta WHERE k = 'hidden_sites'")[0]["v"],
                 "the site shown again")
        after = self.stop("", "push button", "Show")
        self.assertEqual(after.box[:2], second.box[:2])
        self.assertNotIn("page tab", [node.role for node in reader.focus_events[-3:]])

        # Escape closes Settings and About, and Ctrl+Q in either ends the program.
        self.press("Escape")
        reader.hears(lambda: "visible" not in reader.frame("Velmora Settings").states, "Settings to close")
        self.tray.choose("About Velmora")
        reader.hears(lambda: "active" in reader.frame("About Velmora").states, "About in front")
        self.press("Escape")
        reader.hears(lambda: "visible" not in reader.frame("About Velmora").states, "About to close")
        self.tray.choose("Settings…")
        reader.hears(lambda: "active" in reader.frame("Velmora Settings").states, "Settings in front")
        self.press("ctrl+q")
        self.assertEqual(self.velmora.process.wait(30), 0)


class ScreenReaderMenusAndMoves(Keyboard, Scenario):
    def setUp(self):
        super().setUp()
        self.reader = Reader(self.session)
        self.velmora.start()
        now = time.time()
        for days in (1, 2, 40):
            self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id) VALUES (?, ?, 'active', 'Code', "
                               "'com.microsoft.VSCode')", now - days * DAY, now - days * DAY + 3600)
        self.velmora.launch(at_login=False)
        self.screen.activate("Velmora")

    def test_a_menu_says_it_is_one_and_starts_on_its_item_and_each_move_tells_where_it_went(self):
        reader = self.reader
        reader.frame("Velmora — ")
        reader.focus_lands(lambda node: node.role == "list item", "the focus on the landing day")

        # Each day is read once: what it would say after its name, its name says already.
        days = Node(reader.focus_events[-1].accessible.get_parent()).children()
        self.assertTrue(all(not day.accessible.get_description() for day in days), days)
        # Its time on screens is heard as a length of time, not as a time of day.
        self.assertIn(", 1 hour", [day.name[-8:] for day in days])

        # A step that keeps the focus on its button tells the day it came to, as the title does.
        previous = self.tab_to("push button", "Previous")
        self.assertFalse(previous.opens_menu, previous)
        self.press("space")
        reader.hears(lambda: reader.notifications and reader.notifications[-1] in reader.frame("Velmora — ").name,
                     "the day stepped to")
        told = len(reader.notifications)
        self.tab_to("push button", "Next")
        self.press("space")
        reader.hears(lambda: len(reader.notifications) > told and
                     reader.notifications[-1] in reader.frame("Velmora — ").name, "the day stepped back to")

        # The day's headline and each figure are a stop of their own, read whole, with its ring, on the way to its
        # stretches; a stretch opens and closes, and says so, as a tree's row does; it is not selected.
        passed = []
        for _ in range(30):
            stretch = self.stop("Tab", None, ring=False)
            if "expandable" in stretch.states:
                break
            if stretch.role == "section":
                self.assertTrue(reader.sees_ring(stretch, "figure"), stretch)
            passed.append(stretch)
        self.assertTrue(any(node.role == "section" and node.name.startswith("1 hour On screens") for node in passed),
                        passed)
        # No length of time on the way is heard as a time of day, or by the letters that stand for its units.
        self.assertEqual([node for node in passed if re.search(r"\b\d+(:\d\d|h|m)\b", node.name)], [])
        self.assertIn("collapsed", stretch.states)
        self.press("space")
        reader.hears(lambda: (stretch.name, True) in [(node.name, on) for node, on in reader.expansions], "opened")
        self.assertIn("expanded", Node(stretch.accessible).states)
        self.assertNotIn("selected", Node(stretch.accessible).states)
        self.press("space")
        reader.hears(lambda: (stretch.name, False) in [(node.name, on) for node, on in reader.expansions], "closed")

        # The pause button says that it opens a menu, and the menu starts on its first item, heard at once.
        pause = self.tab_to("push button", "Pause", key="shift+Tab", most=40)
        self.assertTrue(pause.opens_menu, pause)
        self.press("space")
        self.stop("", "menu item", "Pause for 1 Hour", ring=False)
        self.press("Return")
        reader.hears(lambda: any(text.startswith("Paused") for text in reader.notifications), "the pause told")
        # The button under the focus has turned into Resume, which is told in the same way.
        reader.hears(lambda: (focused := reader.focused()) and Node(focused.accessible).name == "Resume Recording",
                     "Resume in its place")
        self.press("space")
        reader.hears(lambda: "Recording" in reader.notifications, "the resume told")

        # A month opened from its header in the sidebar, and Patterns, say where the window is now.
        self.tab_to("push button", "Patterns", key="shift+Tab", most=15)
        month = self.stop("Tab", "push button", ring=False)
        self.press("space")
        reader.hears(lambda: any(text.startswith(month.name) for text in reader.notifications), "the month opened")
        # The month's grid of days is one Tab stop, today, and the arrow keys go from day to day, by week up and down.
        is_day = lambda node: re.match(r"[A-Z][a-z]+day, [A-Z][a-z]+ \d+, ", node.name)
        for _ in range(20):
            today = self.stop("Tab", None, ring=False)
            if is_day(today):
                break
        yesterday = self.stop("Left", "push button")
        self.assertNotEqual(yesterday.name, today.name)
        week_before = self.stop("Up", "push button")
        self.assertEqual(week_before.box[0], yesterday.box[0])
        self.assertLess(week_before.box[1], yesterday.box[1])
        self.assertFalse(is_day(self.stop("Tab", None, ring=False)))
        self.stop("shift+Tab", "push button", today.name)
        self.tab_to("push button", "Patterns", key="shift+Tab", most=15)
        self.press("space")
        reader.hears(lambda: "Patterns" in reader.notifications, "Patterns opened")


class ScreenReaderListKeys(Keyboard, Scenario):
    def setUp(self):
        super().setUp()
        self.reader = Reader(self.session)
        self.velmora.start()
        now = time.time()
        for days in range(1, 41):
            self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id) VALUES (?, ?, 'active', 'Code', "
                               "'com.microsoft.VSCode')", now - days * DAY, now - days * DAY + 3600)
        start = now - DAY - 7200
        self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id) VALUES (?, ?, 'active', 'Terminal', "
                           "'org.gnome.Terminal')", start, start + 1800)
        self.velmora.launch(at_login=False)
        self.screen.activate("Velmora")

    def test_the_keys_of_a_list_reach_its_ends_and_a_tab_clicked_leaves_the_focus_in_its_pane(self):
        reader = self.reader
        reader.frame("Velmora — ")
        landing = reader.focus_lands(lambda node: node.role == "list item", "the focus on the landing day")
        months = Node(landing.accessible.get_parent().get_parent())
        days = wait_for(lambda: (days := [day for node in months.children() if node.role == "list"
                                          for day in node.children()])[39:] and days, "every day in the list")
        index = lambda node: [day.name for day in days].index(node.name)

        # End goes to the oldest day, Home to today, and the page keys a page of days at a time.
        oldest = self.stop("End", "list item", ring=False)
        self.assertGreater(index(oldest), index(landing) + 30)
        today = self.stop("Home", "list item", ring=False)
        self.assertLess(index(today), index(landing))
        paged = self.stop("Page_Down", "list item", ring=False)
        self.assertGreater(index(paged), index(today) + 2)
        self.stop("Page_Up", "list item", today.name, ring=False)
        self.stop("Down", "list item", landing.name, ring=False)

        # In the Apps list too. A menu of choices opens on the one chosen.
        self.choose_tab("Apps", most=15)
        range_button = self.tab_to("push button", "Range")
        self.assertTrue(range_button.opens_menu, range_button)
        self.press("space")
        self.stop("", "menu item", "Day", ring=False)
        self.press("Escape")
        reader.hears(lambda: (focused := reader.focused()) and focused.name.startswith("Range"), "Range again")
        self.tab_to("panel", "Apps")
        first = self.stop("Down", "list item", ring=False)
        # The inspector's figures for the row are stops that a reader hears whole, its time as a length of time.
        figures = wait_for(lambda: next((node for node in reader.frame("Velmora — ").find("section")
                                         if "of this time" in node.name and "focusable" in node.states), None),
                           "the row's figures")
        self.assertRegex(figures.name, r"^1 hour \d+% of this time$")
        last = self.stop("End", "list item", ring=False)
        self.assertNotEqual(first.name, last.name)
        self.stop("Home", "list item", first.name, ring=False)

        # The search says how many it found, and that it is cleared.
        self.stop("ctrl+f", "text", "Search")
        self.press(*"t e r m".split())
        reader.hears(lambda: "1 result" in reader.notifications, "the count found")
        self.press("Escape")
        reader.hears(lambda: "Search cleared" in reader.notifications, "the search cleared")

        # A click on another list's tab leaves the focus in that list's pane, not on the days, so that the next Down
        # moves in the list and the day stays.
        self.tab_to("list item", first.name)
        title = reader.frame("Velmora — ").name
        tab = reader.frame("Velmora — ").find("page tab", "Websites")[0]
        x, y, width, height = tab.box
        self.screen.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
        self.stop("", "panel", "Websites", ring=False)
        self.press("Down")
        reader.pump(0.5)
        self.assertEqual(reader.frame("Velmora — ").name, title)
        self.assertNotEqual(reader.focus_events[-1].role, "list item")


class ScreenReaderSettingsOutcomes(Keyboard, Scenario):
    def test_a_site_shown_again_a_pause_and_a_copy_are_told_and_the_last_site_leaves_the_focus_beside_it(self):
        self.reader = reader = Reader(self.session)
        self.velmora.configure(settingsTab="tracking")
        self.tray = StatusNotifierHost(self.session)
        self.velmora.start()
        self.velmora.query("INSERT OR REPLACE INTO meta (k, v) VALUES ('hidden_sites', ?)", "only.example")
        self.tray.choose("Settings…")
        self.screen.activate("Velmora Settings")
        reader.frame("Velmora Settings")
        # Opened again on the tab shown last time, it starts on that tab, the one stop of the row of tabs.
        tab = reader.focus_lands(lambda node: node.role == "page tab", "the focus on a tab")
        self.assertEqual(tab.name, "Tracking")
        self.assertIn("selected", tab.states)

        # Pausing and resuming change the row under the focus, and say so.
        self.tab_to("push button", "Pause 1 Hour", most=20)
        self.press("space")
        reader.hears(lambda: any(text.startswith("Paused") for text in reader.notifications), "the pause told")
        reader.hears(lambda: (focused := reader.focused()) and Node(focused.accessible).name == "Resume",
                     "Resume in its place")
        self.press("space")
        reader.hears(lambda: "Recording" in reader.notifications, "the resume told")

        # The last hidden site shown again is told, and the focus goes on to the field that comes next.
        self.tab_to("push button", "Show only.example again", most=40)
        self.stop("space", "text", "Hide a website")
        reader.hears(lambda: "only.example is shown again." in reader.notifications, "the site shown again")

        # The diagnostic ID copied says so, on screen and to a reader.
        self.choose_tab("Privacy", key="shift+Tab", most=40)
        self.tab_to("push button", "Copy the diagnostic ID", most=20)
        self.press("space")
        reader.hears(lambda: "Copied" in reader.notifications, "the copy told")
        self.assertTrue(reader.frame("Velmora Settings").find("label", "Copied"))


class ScreenReaderFilterBelowTheFold(Keyboard, Scenario):
    def setUp(self):
        super().setUp()
        self.reader = Reader(self.session)
        self.velmora.start()
        # Yesterday, where the window lands, forty work sites fill more than a window's height above one for video.
        start = time.time() - DAY - 5 * 3600
        sites = [f"s{index}.github.com" for index in range(40)] + ["youtube.com"]
        for index, site in enumerate(sites):
            at = start + index * 240
            self.velmora.query("INSERT INTO spans (start, end, kind, app, bundle_id, title, url, domain) VALUES "
                               "(?, ?, 'active', 'Chromium', 'org.chromium.Chromium', ?, ?, ?)",
                               at, at + 180 - index, site, f"https://{site}/", site)
        self.velmora.launch(at_login=False)
        self.screen.activate("Velmora")

    def test_a_filter_turned_off_below_the_fold_keeps_the_focus(self):
        reader = self.reader
        reader.frame("Velmora — ")
        reader.focus_lands(lambda node: node.role == "list item", "the focus on the landing day")
        self.choose_tab("Websites", most=15)
        self.tab_to("panel", "Websites")
        # The list's caption gives its lengths of time in words too.
        caption = wait_for(lambda: next((node for node in reader.frame("Velmora — ").find("label")
                                         if node.name.startswith("41 sites")), None), "the list's caption")
        self.assertNotRegex(caption.name, r"\d:\d\d")
        # The last site is the one for video, and past the list the first header in sight is its section's.
        self.stop("Down", "list item", "s0.github.com", ring=False)
        self.stop("End", "list item", "youtube.com", ring=False)
        video = self.stop("Tab", "check box", "Video and music")
        self.press("space")
        reader.hears(lambda: (video.name, True) in [(node.name, on) for node, on in reader.checks], "the filter on")
        # Turned off, the work sites come back above it; the focus stays on it, in sight, and is heard there alone.
        told = len(reader.focus_events)
        self.press("space")
        reader.hears(lambda: (video.name, False) in [(node.name, on) for node, on in reader.checks], "the filter off")
        reader.hears(lambda: any("github.com" in node.name for node in
                                 reader.frame("Velmora — ").find("list item")), "the work sites back")
        again = self.stop("", "check box", "Video and music")
        self.assertNotIn("checked", again.states)
        self.assertEqual({node.name for node in reader.focus_events[told:]} - {video.name}, set())

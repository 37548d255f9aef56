#include "Tessary/recording/Collector.h"

#include "Tessary/recording/Pause.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/text/L.h"
#include "platform/applications/PrivateWindows.h"
#include "platform/process/Process.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/SqliteNaps.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

using testing::ElementsAre;
using testing::SizeIs;
using Answer = BrowserTabs::Answer::Kind;

namespace {

qint64 minuteOf(Seconds moment) { return qint64(moment / 60); }

// A sample that waited for a busy database would nap until it gave up, seconds later.
const SqliteNaps naps;

class Sampler : public testing::Test {
protected:
    const Seconds launch = berlinTime(2025, 6, 18, 10);
    FakeClock clock{launch};
    TemporaryStore store;
    FakeDesktop desktop;
    Browser browser{desktop.tabs, clock};
    Collector collector{store, desktop.facilities(), browser, clock};

    void start(const QString& title = "notes") {
        desktop.show("a.Editor", title);
        collector.start();
    }

    // Each look at the front window while a sample looks at a browser window again takes 20 ms.
    std::function<void()> looked;
    Sampler() {
        desktop.windows.looked = [this] {
            if (collector.isLooking())
                clock.advance(0.02);
            if (looked)
                looked();
        };
    }

    void lookUntilDone() {
        while (collector.isLooking())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void pass(int seconds) {
        for (int passed = 0; passed < seconds; passed += 5) {
            clock.advance(5);
            collector.tick();
            lookUntilDone();
        }
    }

    void change(const std::function<void(TrackingRules&)>& edit) {
        TrackingRules rules;
        edit(rules);
        ASSERT_TRUE(rules.save(store));
        emit NotificationCenter::shared().VelmoraRulesChanged();
    }

    // Every stored row as "from-to kind app|title|url|domain", in seconds since the launch and with "~" for absent.
    QStringList rows() const {
        QStringList lines;
        auto row = store.connection().query("SELECT start, end, kind, app, title, url, domain FROM spans ORDER BY id");
        while (row.next()) {
            QStringList texts;
            for (int column = 3; column < 7; ++column)
                texts << row.optionalText(column).value_or("~");
            lines << u"%1-%2 "_s.arg(row.number(0) - launch).arg(row.number(1) - launch) + row.text(2) + ' ' +
                         texts.join('|');
        }
        return lines;
    }
    QString lastTexts() const { return rows().last().section(' ', 2); }

    Store::InputTotals input(int minute) const {
        return store.inputTotals(launch + 60 * minute, launch + 60 * (minute + 1));
    }
};

TEST_F(Sampler, extendsASpanUntilSomethingElseIsInFront) {
    start();
    pass(10);
    desktop.show("a.Editor", "● notes");
    pass(5);
    clock.advance(2);
    desktop.show("a.Mail");
    emit desktop.windows.activated();
    pass(5);
    desktop.windows.front.reset();
    pass(10);
    EXPECT_THAT(rows(), ElementsAre("0-17 active Editor|notes|~|~", "17-27 active Mail|~|~|~"));
}

TEST_F(Sampler, cutsTitles) {
    start("*** ");
    EXPECT_EQ(lastTexts(), "Editor||~|~");
    desktop.show("a.Editor", "🔔 - 𝒳" + u"e\u0301"_s.repeated(300));
    pass(5);
    EXPECT_EQ(lastTexts(), "Editor|𝒳" + u"e\u0301"_s.repeated(199) + "|~|~");
}

TEST_F(Sampler, idlenessBeginsAtTheLastInputButNeverBeforeTheOpenSpan) {
    start();
    pass(145);
    desktop.windows.idle = 120;
    pass(10);
    desktop.windows.idle = 0;
    pass(10);
    desktop.windows.idle = 500;
    pass(5);
    desktop.session.setLocked(true);
    clock.advance(30);
    desktop.session.setLocked(false);
    EXPECT_THAT(rows(), ElementsAre("0-30 active Editor|notes|~|~", "30-160 idle Editor|~|~|~",
                                    "160-160 active Editor|notes|~|~", "160-170 idle Editor|~|~|~",
                                    "200-200 idle Editor|~|~|~"));
}

TEST_F(Sampler, recordsNothingWhileLockedAsleepOrPaused) {
    TrackedEvents events;
    start();
    clock.advance(2);
    desktop.session.setLocked(true);
    pass(20);
    desktop.session.setLocked(false);
    clock.advance(3);
    emit desktop.session.willSleep();
    pass(20);
    emit desktop.session.didWake();
    clock.advance(5);
    Pause::pause(store, 20, clock);
    pass(25);
    Pause::pause(store, 3600, clock);
    pass(20);
    Pause::resume(store);
    EXPECT_THAT(rows().replaceInStrings(" active Editor|notes|~|~", ""),
                ElementsAre("0-2", "22-25", "45-50", "70-75", "95-95"));
    EXPECT_THAT(events.take(), ElementsAre(TelemetryEvent::tracking("pause"), TelemetryEvent::tracking("pause"),
                                           TelemetryEvent::tracking("resume")));
}

TEST_F(Sampler, aPauseUntilTomorrowEndsAtMidnightOnAShortDay) {
    clock.set(berlinTime(2025, 3, 30, 1));
    Pause::untilTomorrow(store, clock);
    EXPECT_EQ(TrackingRules::load(store).pausedUntil, berlinTime(2025, 3, 31));
}

TEST_F(Sampler, aGapOrAClockThatWentBackEndsTheSpanAtItsLastSample) {
    start();
    clock.advance(55);
    pass(5);
    clock.advance(3600);
    pass(10);
    clock.advance(-1000);
    pass(10);
    clock.advance(500);
    desktop.session.setLocked(true);
    EXPECT_THAT(rows().replaceInStrings(" active Editor|notes|~|~", ""), ElementsAre("0-60", "3665-3670", "2675-2680"));
}

TEST_F(Sampler, appliesThePrivacyRules) {
    using Rules = TrackingRules;
    const QString page = "https://www.example.com/a";
    const struct {
        std::function<void(Rules&)> edit;
        QString address;
        QString title;
        QString stored;
    } cases[] = {
        {[](Rules&) {}, page, "Page", "Chromium|Page|" + page + "|example.com"},
        {[](Rules& r) { r.keepWindowTitles = false; }, page, "Page", "Chromium|Page|" + page + "|example.com"},
        {[](Rules& r) { r.keepPages = false; }, page, "Page", "Chromium|~|~|example.com"},
        {[](Rules& r) { r.hiddenSites = QStringList{"example.com"}; }, "http://a.Example.com", "Page",
         "Chromium|~|~|~"},
        {[](Rules& r) { r.namedSites[Rules::siteHash("example.com")] = "Mine"; }, page, "Page", "Chromium|~|~|·Mine"},
        {[](Rules&) {}, "https://pornhub.com/", "Page", "Chromium|~|~|·private"},
        {[](Rules& r) { r.keepPages = false; }, "file:///a.pdf", "Page", "Chromium|Page|file:///a.pdf|~"},
        {[](Rules& r) { r.keepWindowTitles = false; }, "file:///a.pdf", "Page", "Chromium|~|file:///a.pdf|~"},
        {[](Rules&) {}, "", "Page", "Chromium|Page|~|~"},
        {[](Rules& r) { r.keepWindowTitles = false; }, "", "Page", "Chromium|~|~|~"},
        {[](Rules& r) { r.hiddenApps << FakeDesktop::browser; }, page, "Page", "Hidden|~|~|~"},
    };
    for (const auto& [edit, address, title, stored] : cases) {
        desktop.browse(address, title);
        change(edit);
        EXPECT_EQ(lastTexts(), stored);
    }
}

TEST_F(Sampler, hiddenApplicationsShareOneSpanWithoutAnIdentifier) {
    change([](TrackingRules& rules) {
        rules.hiddenApps << "a.Editor"
                         << "a.Mail";
    });
    start();
    desktop.show("a.Mail");
    pass(10);
    EXPECT_THAT(store.spans(launch, launch + 60),
                ElementsAre(Span{.start = launch, .end = launch + 10, .app = "Hidden"}));
}

TEST_F(Sampler, keepsNoTitleOfABrowserWindowThatMayBePrivate) {
    for (const Answer answer : {Answer::privateWindow, Answer::unknown, Answer::refused, Answer::ordinary}) {
        desktop.show(FakeDesktop::browser, "Secret");
        desktop.tabs.answer = {answer, "https://secret.example/"};
        pass(5);
    }
    EXPECT_THAT(rows(), ElementsAre("5-10 active Chromium|~|~|·incognito", "10-20 active Chromium|~|~|~"));
    EXPECT_EQ(desktop.tabs.questions, 3) << "a browser that refused is left alone";
    EXPECT_EQ(browser.permission(FakeDesktop::browser), false);

    browser.allow({FakeDesktop::browser}, [](bool isOn) { EXPECT_TRUE(isOn); });
    EXPECT_EQ(browser.permission(FakeDesktop::browser), std::nullopt);
    desktop.browse("https://example.com/", "Page");
    pass(5);
    EXPECT_EQ(lastTexts(), "Chromium|Page|https://example.com/|example.com");
}

// The browser names the window by the page's new title a few looks before the window itself has it.
TEST_F(Sampler, aWindowBehindItsNameOnTheBusIsLookedAtAgainBriefly) {
    const QString named = "Score 2";
    int looks = 0;
    std::function<void()> afterThirdLook = [&] { desktop.windows.front->title = named; };
    looked = [&] {
        if (++looks == 3 && afterThirdLook)
            afterThirdLook();
    };
    std::vector<Seconds> askedAt;
    desktop.tabs.answering = [&](const FrontWindow& window) -> BrowserTabs::Answer {
        askedAt.push_back(clock.now());
        if (window.title != named)
            return {Answer::untitled};
        return {Answer::ordinary, "https://scores.example/"};
    };
    desktop.show(FakeDesktop::browser, "Score 1");
    pass(5);
    EXPECT_EQ(lastTexts(), "Chromium|Score 2|https://scores.example/|scores.example");
    EXPECT_EQ(desktop.tabs.questions, 2) << "asked again only once the title had changed";

    // Another window in front is not asked about in its place.
    looks = 0;
    afterThirdLook = [&] { desktop.show("a.Mail", named); };
    desktop.show(FakeDesktop::browser, "Score 1");
    pass(5);
    EXPECT_EQ(lastTexts(), "Chromium|~|~|~");
    EXPECT_EQ(desktop.tabs.questions, 3);

    // The name on the bus may lag the title instead: the browser is asked again while the title stands still, but
    // only every little while.
    afterThirdLook = {};
    askedAt.clear();
    desktop.tabs.answering = [&](const FrontWindow&) -> BrowserTabs::Answer {
        askedAt.push_back(clock.now());
        if (askedAt.size() < 3)
            return {Answer::untitled};
        return {Answer::ordinary, "https://scores.example/late"};
    };
    desktop.show(FakeDesktop::browser, "Score 1");
    pass(5);
    EXPECT_EQ(lastTexts(), "Chromium|Score 1|https://scores.example/late|scores.example");
    ASSERT_EQ(askedAt.size(), 3U);
    EXPECT_GE(askedAt[1] - askedAt[0], 0.25);
    EXPECT_GE(askedAt[2] - askedAt[1], 0.25);

    // A title that never comes to match: each look soon ends, and after a few in a row the window is not looked at
    // so again for a minute.
    desktop.tabs.answer = {Answer::untitled};
    desktop.tabs.answering = {};
    desktop.show(FakeDesktop::browser, "Score 1");
    for (int look = 1; look <= 3; ++look) {
        const Seconds before = clock.now();
        looks = 0;
        pass(5);
        EXPECT_EQ(lastTexts(), "Chromium|~|~|~");
        EXPECT_GT(looks, 5) << "looked at again, look " << look;
        EXPECT_LE(clock.now() - before - 5, 1.5) << "but briefly, look " << look;
    }
    looks = 0;
    pass(55);
    EXPECT_EQ(looks, 11) << "once in each sample";
    looks = 0;
    pass(5);
    EXPECT_GT(looks, 5);
}

// The browser holds its answers back. All that a sample asks of it fits in one wait of two seconds, and the event loop
// runs between the questions.
TEST_F(Sampler, aSamplesQuestionsToABrowserShareOneWait) {
    const struct {
        Seconds firstHeld;
        Seconds laterHeld;
    } cases[] = {{1, 0.6}, {0.1, 0.6}, {1.9, 0.05}, {2.5, 0}};
    for (const auto& heldFor : cases) {
        // Named apart, as a structured binding cannot be captured by every compiler that builds this.
        const Seconds firstHeld = heldFor.firstHeld;
        const Seconds laterHeld = heldFor.laterHeld;
        Browser fresh{desktop.tabs, clock};
        Collector sampler{store, desktop.facilities(), fresh, clock};
        desktop.tabs.waits.clear();
        Seconds spent = 0;
        desktop.tabs.answering = [&](const FrontWindow&) -> BrowserTabs::Answer {
            const Seconds wait = desktop.tabs.waits.back();
            const Seconds held = std::min(desktop.tabs.waits.size() == 1 ? firstHeld : laterHeld, wait);
            clock.advance(held);
            spent += held;
            return {held < wait ? Answer::untitled : Answer::timedOut};
        };
        // The title changes at every look, so that the browser is asked again at once.
        looked = [&] { desktop.windows.front->title += "."; };
        desktop.show(FakeDesktop::browser, "Score");
        clock.advance(5);
        sampler.tick();
        bool ranMeanwhile = false;
        QTimer::singleShot(0, [&] { ranMeanwhile = sampler.isLooking(); });
        while (sampler.isLooking())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto& waits = desktop.tabs.waits;
        EXPECT_LE(spent, 2 + 1e-6) << firstHeld;
        ASSERT_FALSE(waits.empty());
        EXPECT_EQ(waits.front(), 2);
        EXPECT_TRUE(std::ranges::all_of(waits, [](Seconds wait) { return wait > 0 && wait <= 2 + 1e-6; })) << firstHeld;
        EXPECT_EQ(ranMeanwhile, waits.size() > 1) << firstHeld;
        EXPECT_EQ(lastTexts(), "Chromium|~|~|~") << firstHeld;
    }
}

TEST(BrowserProgram, isKnownByItsFileWhereverItIsInstalled) {
    const std::pair<QString, QString> cases[] = {
        {"/usr/lib/chromium/chromium", "org.chromium.Chromium"},
        {"/usr/lib64/chromium-browser/chromium-browser", "org.chromium.Chromium"},
        {"/snap/chromium/3102/usr/lib/chromium-browser/chrome", "org.chromium.Chromium"},
        {"/home/alex/src/chromium/out/Default/chrome", "org.chromium.Chromium"},
        {"/opt/google/chrome/chrome", "com.google.Chrome"},
        {"/opt/google/chrome-unstable/chrome", "com.google.Chrome.beta"},
        {"/opt/brave.com/brave/brave", "com.brave.Browser"},
        {"/opt/microsoft/msedge/msedge", "com.microsoft.edgemac"},
        {"/opt/vivaldi/vivaldi-bin", "com.vivaldi.Vivaldi"},
        {"/usr/lib/firefox-esr/firefox-esr", ""},
        {"/usr/lib/slack/slack", ""},
        {"/opt/google/chrome/chrome_crashpad_handler", ""},
        {"", ""},
    };
    for (const auto& [path, bundleID] : cases) {
        EXPECT_EQ(Browser::ofProgram(path).value_or(QString()), bundleID) << path.toStdString();
    }
}

// The window's process runs a browser whose file an update has since replaced, and names its windows as it likes.
TEST_F(Sampler, aBrowserUnderAWindowClassOfItsOwnIsStillTheBrowser) {
    QTemporaryDir folder;
    const QString program = folder.filePath("chromium/chromium");
    ASSERT_TRUE(QDir(folder.path()).mkdir("chromium") && QFile::copy("/bin/sleep", program));
    QProcess process;
    process.start(program, {"60"});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(QFile::remove(program));

    desktop.windows.front = FrontWindow{"linux.WorkBrowser", "Secret - Chromium", process.processId()};
    desktop.tabs.answer = {Answer::privateWindow};
    pass(5);
    desktop.tabs.answer = {Answer::unknown};
    pass(5);
    desktop.tabs.answer = {Answer::ordinary, "https://example.com/"};
    pass(5);
    change([](TrackingRules& rules) { rules.hiddenApps << "linux.WorkBrowser"; });
    pass(5);
    process.kill();
    process.waitForFinished();
    pass(5);
    EXPECT_THAT(rows(), ElementsAre("5-10 active Chromium|~|~|·incognito", "10-15 active Chromium|~|~|~",
                                    "15-15 active Chromium|Secret - Chromium|https://example.com/|example.com",
                                    "15-25 active Hidden|~|~|~"));
    EXPECT_EQ(store.spans(launch, launch + 20).front().bundleID, FakeDesktop::browser);
}

// A renamed copy of the browser, another user's browser whose program cannot be seen, or one in a sandbox that gives
// its windows process ids of its own: the window's title or role says what it is, whatever class it has.
TEST_F(Sampler, aBrowserWhoseProgramIsNotKnownIsToldByItsWindow) {
    desktop.applications.entries.insert("a.Editor", {.bundleID = "a.Editor", .name = "Editor", .program = "editor"});
    desktop.applications.entries.insert("linux.Work",
                                        {.bundleID = "linux.Work", .name = "Work", .program = "chromium"});
    const struct {
        FrontWindow window;
        Answer answer;
        QString stored;
    } cases[] = {
        {{"Other", "Secret - Chromium", 1}, Answer::privateWindow, "Chromium|~|~|·incognito"},
        {{"Other", "Secret - Chromium"}, Answer::unknown, "Chromium|~|~|~"},
        {{"Other", "Secret - Google Chrome", 999999999}, Answer::unknown, "Chrome|~|~|~"},
        {{"Other", "Secret", {}, 0, {}, "browser"}, Answer::untitled, "Chromium|~|~|~"},
        {{"Other", "Page - Chromium"}, Answer::ordinary, "Chromium|Page - Chromium|https://example.com/|example.com"},
        // An installed application's class vouches for nothing where the program cannot be seen: a launcher may give
        // a browser's windows any class.
        {{"a.Editor", "notes - Chromium", {}, 0, {}, "browser"}, Answer::privateWindow, "Chromium|~|~|·incognito"},
        // The entry that claims the class runs the browser, whose windows need not name it.
        {{"linux.Work", "DevTools - example.com/secret"}, Answer::privateWindow, "Chromium|~|~|·incognito"},
        {{"linux.Work", "Inbox"}, Answer::ordinary, "Chromium|Inbox|https://example.com/|example.com"},
        {{"a.Editor", "notes"}, Answer::privateWindow, "Editor|notes|~|~"},
    };
    for (const auto& [window, answer, stored] : cases) {
        desktop.windows.front = window;
        desktop.tabs.answer = {answer, "https://example.com/"};
        const int asked = desktop.tabs.questions;
        pass(5);
        EXPECT_EQ(lastTexts(), stored) << window.title.toStdString();
        EXPECT_EQ(desktop.tabs.questions > asked, stored.startsWith("Chromium") || stored.startsWith("Chrome"))
            << window.title.toStdString();
    }
}

// A window whose program cannot be seen, and whose title names no browser, may still be a browser's private window
// under a class of its own. Only a private window by its title on the bus says so: an ordinary one proves nothing.
TEST_F(Sampler, aWindowThatABrowserHoldsAsPrivateByItsTitleKeepsNoTitle) {
    desktop.tabs.titled = [](const FrontWindow& window) {
        return window.title == "Inbox" ? Answer::privateWindow : Answer::ordinary;
    };
    desktop.windows.front = FrontWindow{"org.example.Notes", "Inbox", {}, 7};
    pass(5);
    EXPECT_EQ(lastTexts(), "Notes|~|~|·incognito");
    desktop.windows.front = FrontWindow{"org.example.Notes", "daily-news", {}, 8};
    pass(5);
    EXPECT_EQ(lastTexts(), "Notes|daily-news|~|~") << "a tab by the same title gives neither a name nor an address";
    EXPECT_EQ(desktop.tabs.questions, 0);

    // A title that changes all the time is looked at again until a private window's name fits one that it showed.
    int looks = 0;
    looked = [&] { desktop.windows.front->title = u"tick %1"_s.arg(++looks); };
    desktop.tabs.titled = [&](const FrontWindow&) { return looks < 20 ? Answer::untitled : Answer::privateWindow; };
    desktop.windows.front = FrontWindow{"org.example.Notes", "tick 0", {}, 9};
    pass(5);
    EXPECT_EQ(lastTexts(), "Notes|~|~|·incognito");
    // None fits in the end: the window is what it says it is.
    desktop.tabs.titled = [](const FrontWindow&) { return Answer::untitled; };
    desktop.windows.front = FrontWindow{"org.example.Notes", "tick 0", {}, 10};
    pass(5);
    EXPECT_TRUE(lastTexts().startsWith("Notes|tick ")) << lastTexts().toStdString();

    // A private window whose page has not come yet may be any window that the bus bears no name for.
    looked = {};
    desktop.tabs.titled = [](const FrontWindow&) { return Answer::unknown; };
    desktop.windows.front = FrontWindow{"org.example.Notes", "127.0.0.1_/secret", {}, 12};
    pass(5);
    EXPECT_EQ(lastTexts(), "Notes|~|~|~");

    // The browsers hang: the question costs one wait, then the window keeps its title for the quiet period.
    looked = {};
    int asked = 0;
    desktop.tabs.titled = [&](const FrontWindow&) {
        ++asked;
        return Answer::timedOut;
    };
    desktop.windows.front = FrontWindow{"org.example.Notes", "notes", {}, 11};
    pass(25);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(lastTexts(), "Notes|notes|~|~");
    pass(10);
    EXPECT_EQ(asked, 2);
}

// Firefox, GNOME Web and Falkon cannot be asked, but their private windows' titles or their processes say so.
TEST_F(Sampler, otherBrowsersPrivateWindowsKeepNoTitle) {
    const struct {
        FrontWindow window;
        QString stored;
    } cases[] = {
        {{"firefox-esr", "Scores — Mozilla Firefox"}, "firefox-esr|Scores — Mozilla Firefox|~|~"},
        {{"firefox-esr", "Scores — Mozilla Firefox Private Browsing"}, "firefox-esr|~|~|·incognito"},
        {{"Fx", "Mozilla Firefox Private Browsing"}, "Fx|~|~|·incognito"},
        {{"Fx", "Ergebnisse — Mozilla Firefox Privater Modus"}, "Fx|~|~|·incognito"},
        {{"Fx", "Scores — Alex — Navigation privée de Mozilla Firefox"}, "Fx|~|~|·incognito"},
        {{"Falkon", "Scores - Falkon (Private Browsing)"}, "Falkon|~|~|·incognito"},
        {{"Falkon", "Scores", {}, 0, {"Falkon Browser (Private Window)"}}, "Falkon|~|~|·incognito"},
    };
    for (const auto& [window, stored] : cases) {
        desktop.windows.front = window;
        pass(5);
        EXPECT_EQ(lastTexts(), stored) << window.title.toStdString();
    }
    EXPECT_EQ(desktop.tabs.questions, 0);
}

// The window's process runs a browser other than Chromium: it is named from its program, whatever its class or role,
// and its switches may say that all its windows are private.
TEST_F(Sampler, aBrowserIsNamedFromItsProgramFirst) {
    QTemporaryDir folder;
    // A shell under the browser's name, which waits for a line that never comes, whatever switches it is given, and
    // starts nothing else.
    const auto started = [&](const QString& name, const QStringList& arguments) {
        const QString program = folder.filePath(name);
        EXPECT_TRUE(QFile::exists(program) || QFile::copy("/bin/sh", program));
        auto* process = new QProcess;
        process->start(program, QStringList{"-c", "read line"} + arguments);
        EXPECT_TRUE(process->waitForStarted());
        // The new process may name its program a moment before its arguments.
        const QStringList expected = QStringList{"-c", "read line"} + arguments;
        QElapsedTimer waited;
        waited.start();
        while (Process::argumentsOf(process->processId()).mid(1) != expected && waited.elapsed() < 10'000)
            QThread::yieldCurrentThread();
        EXPECT_EQ(Process::argumentsOf(process->processId()).mid(1), expected);
        return std::unique_ptr<QProcess, void (*)(QProcess*)>(process, [](QProcess* running) {
            running->kill();
            running->waitForFinished();
            delete running;
        });
    };
    const auto firefox = started("firefox-esr", {});
    desktop.windows.front = FrontWindow{"Fx", "Scores — Mozilla Firefox", firefox->processId(), 1, {}, "browser"};
    pass(5);
    EXPECT_EQ(lastTexts(), "firefox-esr|Scores — Mozilla Firefox|~|~");

    const auto ordinary = started("epiphany", {"--new-window"});
    desktop.windows.front = FrontWindow{"org.gnome.Epiphany", "Scores", ordinary->processId(), 2};
    pass(5);
    EXPECT_EQ(lastTexts(), "epiphany|Scores|~|~");
    for (const QString& incognito : {u"--incognito-mode"_s, u"-i"_s, u"-ia"_s}) {
        const auto epiphany = started("epiphany", {incognito});
        desktop.windows.front = FrontWindow{"org.gnome.Epiphany", "Scores", epiphany->processId(), 3};
        pass(5);
        EXPECT_EQ(lastTexts(), "epiphany|~|~|·incognito") << incognito.toStdString();
    }
    const auto falkon = started("falkon", {"--private-browsing"});
    desktop.windows.front = FrontWindow{"Falkon", "Scores", falkon->processId(), 5};
    pass(5);
    EXPECT_EQ(lastTexts(), "falkon|~|~|·incognito");
    EXPECT_EQ(desktop.tabs.questions, 0);
}

// Where its windows give no process, any GNOME Web in its incognito mode may own them. The system's list of processes
// holds other programs' too, so the test makes one of its own.
TEST(EpiphanyIncognito, isFoundAmongTheUsersProcesses) {
    QTemporaryDir processes;
    const auto add = [&](const QString& pid, const QByteArray& arguments) {
        ASSERT_TRUE(QDir(processes.path()).mkdir(pid));
        QFile file(processes.filePath(pid + "/cmdline"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(arguments) == arguments.size());
    };
    add("12", QByteArray("/usr/bin/epiphany\0--new-window\0https://example.com/\0", 52));
    add("self", QByteArray("epiphany\0-i\0", 12));
    EXPECT_FALSE(PrivateWindows::isAnyEpiphanyIncognito(processes.path()));
    add("345", QByteArray("epiphany\0-ai\0", 13));
    EXPECT_TRUE(PrivateWindows::isAnyEpiphanyIncognito(processes.path()));

    const QStringList ordinary{"firefox-esr", "--private-window"};
    EXPECT_FALSE(PrivateWindows::isPrivateProcess(ordinary)) << "Firefox tells its private windows by their titles";
    EXPECT_TRUE(PrivateWindows::isPrivateProcess({"/usr/bin/falkon", "-i"}));
    EXPECT_FALSE(PrivateWindows::isPrivateProcess({"/usr/bin/falkon", "-ie"}))
        << "Falkon's switches do not go together";
}

TEST(FirefoxPrivateTitles, fitEveryLanguageAndNothingElse) {
    const std::pair<QString, bool> cases[] = {
        {"Scores — Mozilla Firefox Private Browsing", true},
        {"Mozilla Firefox Private Browsing", true},
        {"Scores — Mozilla Firefox Privater Modus", true},
        {"Scores — Mozilla Firefox プライベートブラウジング", true},
        {"Scores — Mozilla Firefox 隐私浏览", true},
        {"Scores — Mozilla Firefox — tryb prywatny", true},
        {"Scores — Mozilla Firefox", false},
        {"Notes on Mozilla Firefox Private Browsing", false},
        {"Private Browsing", false},
        {"", false},
    };
    for (const auto& [title, isPrivate] : cases) {
        EXPECT_EQ(PrivateWindows::hasFirefoxPrivateTitle(title), isPrivate) << title.toStdString();
    }
    // Velmora's own languages, as Firefox names them.
    QSet<QString> languages;
    for (const auto& [language, title] : PrivateWindows::firefoxTitles())
        languages << language;
    for (const char* language :
         {"en-US", "de", "es-ES", "fr", "it", "ja", "ko", "nl", "pt-BR", "sv-SE", "zh-CN", "zh-TW"}) {
        EXPECT_TRUE(languages.contains(QLatin1String(language))) << language;
    }
}

TEST_F(Sampler, doesNotAskOtherBrowsers) {
    desktop.show("org.mozilla.firefox", "Page");
    pass(5);
    EXPECT_EQ(lastTexts(), "firefox|Page|~|~");
    EXPECT_EQ(desktop.tabs.questions, 0);
}

TEST_F(Sampler, aBrowserThatHangsKeepsItsSpanAndIsLeftAloneForAWhile) {
    desktop.browse("https://example.com/", "Page");
    desktop.windows.front->id = 1;
    collector.start();
    desktop.windows.front->title = "Another";
    desktop.tabs.answer = {Answer::timedOut};
    pass(15);
    // Another of its windows, which may be a private one, is not taken for the window that was in front.
    desktop.windows.front = FrontWindow{FakeDesktop::browser, "Secret", {}, 2};
    pass(5);
    desktop.show("a.Mail");
    pass(5);
    desktop.browse("https://example.org/", "Next");
    pass(15);
    EXPECT_THAT(rows(),
                ElementsAre("0-20 active Chromium|Page|https://example.com/|example.com", "20-25 active Chromium|~|~|~",
                            "25-30 active Mail|~|~|~", "30-35 active Chromium|~|~|~",
                            "35-40 active Chromium|Next|https://example.org/|example.org"));
    EXPECT_EQ(desktop.tabs.questions, 4);
}

TEST_F(Sampler, writesInputUnderTheMinuteInWhichItWasGathered) {
    start();
    desktop.windows.input = {3, 2, 1};
    pass(55);
    EXPECT_EQ(input(0), Store::InputTotals());
    desktop.windows.input = {1, 0, 0};
    pass(70);
    desktop.windows.input = {7, 0, 0};
    collector.finish();
    EXPECT_EQ(input(0), (Store::InputTotals{4, 2, 1}));
    EXPECT_EQ(input(1), Store::InputTotals());
    EXPECT_EQ(input(2), (Store::InputTotals{7, 0, 0}));
}

TEST_F(Sampler, startsAfreshAfterAllRecordsWereDeleted) {
    start();
    pass(20);
    ASSERT_TRUE(store.deleteAllRecords());
    ASSERT_EQ(store.insertSpan({.start = launch - 100, .end = launch - 90, .app = "Heir"}), 1)
        << "the id is used again";
    pass(10);
    EXPECT_THAT(rows(), ElementsAre("-100--90 active Heir|~|~|~", "25-30 active Editor|notes|~|~"));
}

// What the next launch finds in the file at the store's path.
QStringList rowsOnDisk(const Store& store, Seconds launch) {
    const Store reader = Store::reading(store.directory());
    QStringList lines;
    for (const Span& span : reader.spans(launch - 1000, launch + 1000))
        lines << u"%1-%2 %3"_s.arg(span.start - launch).arg(span.end - launch).arg(span.app.value_or("~"));
    return lines;
}

TEST_F(Sampler, goesOnInANewFileWhenItsFileIsDeleted) {
    start();
    pass(10);
    desktop.show("a.Mail");
    pass(5);
    ASSERT_TRUE(QFile::remove(store.fileURL()));
    // Written by others on the same connection, after the file was gone.
    ASSERT_TRUE(store.setMeta("history_import", "done"));
    ASSERT_TRUE(store.addInput(minuteOf(launch), 3, 2, 1));
    pass(10);
    EXPECT_THAT(rowsOnDisk(store, launch), ElementsAre("0-15 Editor", "15-25 Mail"));
    const Store reader = Store::reading(store.directory());
    EXPECT_EQ(reader.meta("history_import"), "done");
    EXPECT_EQ(reader.inputTotals(launch, launch + 60), (Store::InputTotals{3, 2, 1}));
}

TEST_F(Sampler, keepsARestoredBackupAndContinuesItsOpenSpanWithoutRepeatingIt) {
    start();
    pass(10);
    const QString backup = store.directory() + "/backup.sqlite";
    ASSERT_TRUE(store.connection().exec(("VACUUM INTO '" + backup + "'").toUtf8().constData()));
    {
        const Sqlite::Connection restored(backup, Sqlite::Connection::Mode::existing);
        ASSERT_TRUE(restored.run("INSERT INTO spans(start, end, kind, app) VALUES(?, ?, 'active', 'Restored')",
                                 launch - 500, launch - 400));
    }
    pass(10);
    desktop.show("a.Mail");
    pass(10);
    ASSERT_EQ(::rename(QFile::encodeName(backup).constData(), QFile::encodeName(store.fileURL()).constData()), 0);
    pass(10);
    // The backup's copy of the editor's span ended when it was made. Mail's span began after it, and is brought along.
    EXPECT_THAT(rowsOnDisk(store, launch), ElementsAre("-500--400 Restored", "0-10 Editor", "25-40 Mail"));
    auto check = Store::reading(store.directory()).connection().query("PRAGMA integrity_check");
    ASSERT_TRUE(check.next());
    EXPECT_EQ(check.text(0), "ok");

    // A backup made while a span was open has it too, and it goes on there.
    desktop.show("a.Editor", "notes");
    pass(10);
    ASSERT_TRUE(store.connection().exec(("VACUUM INTO '" + backup + "'").toUtf8().constData()));
    pass(5);
    ASSERT_EQ(::rename(QFile::encodeName(backup).constData(), QFile::encodeName(store.fileURL()).constData()), 0);
    pass(10);
    EXPECT_THAT(rowsOnDisk(store, launch),
                ElementsAre("-500--400 Restored", "0-10 Editor", "25-45 Mail", "45-65 Editor"));
}

void replace(const QString& file, const QString& by) {
    ASSERT_EQ(::rename(QFile::encodeName(by).constData(), QFile::encodeName(file).constData()), 0);
}

void backUp(const Store& store, const QString& to) {
    ASSERT_TRUE(store.connection().exec(("VACUUM INTO '" + to + "'").toUtf8().constData()));
}

// In place, as `chmod` does. As root, who may write any file, the header still says that a newer SQLite wrote it.
void letWrite(const QString& file, bool writable) {
    const QByteArray native = QFile::encodeName(file);
    ASSERT_EQ(::chmod(native.constData(), 0600), 0);
    QFile header(file);
    const char version = writable ? 2 : 3;
    ASSERT_TRUE(header.open(QIODevice::ReadWrite) && header.seek(18) && header.write(&version, 1) == 1);
    header.close();
    ASSERT_EQ(::chmod(native.constData(), writable ? 0600 : 0400), 0);
}

// The store is replaced by a file that cannot be written, and Mail's span waits in memory.
struct SamplerWithUnwritableStore : Sampler {
    QStringList alerts;
    QMetaObject::Connection listening;

    void SetUp() override {
        listening = QObject::connect(&NotificationCenter::shared(), &NotificationCenter::VelmoraStoreUnwritable,
                                     [this](const QString& description) { alerts << description; });
        start();
        pass(10);
        const QString copy = store.directory() + "/copy.sqlite";
        backUp(store, copy);
        letWrite(copy, false);
        replace(store.fileURL(), copy);
        desktop.show("a.Mail");
        pass(10);
        ASSERT_THAT(rowsOnDisk(store, launch), ElementsAre("0-10 Editor"));
        clock.advance(2);
    }

    void TearDown() override { QObject::disconnect(listening); }
};

TEST_F(SamplerWithUnwritableStore, isSaidSoAndGetsEverythingOnceItCan) {
    ASSERT_THAT(alerts, ElementsAre(store.unwritable().value_or("")));
    EXPECT_TRUE(alerts.front().startsWith(L("打不开数据库") + '\n')) << alerts.front().toStdString();

    letWrite(store.fileURL(), true);
    pass(5);
    EXPECT_THAT(rowsOnDisk(store, launch), ElementsAre("0-15 Editor", "15-27 Mail"));
    EXPECT_FALSE(store.unwritable());
    EXPECT_THAT(alerts, SizeIs(1));
}

// With no sample between, as the person may quit just after mending the file.
TEST_F(SamplerWithUnwritableStore, quittingOnceTheFileCanBeWrittenWritesWhatWaits) {
    letWrite(store.fileURL(), true);
    EXPECT_TRUE(collector.finish());
    EXPECT_THAT(rowsOnDisk(store, launch), ElementsAre("0-15 Editor", "15-22 Mail"));
}

TEST_F(SamplerWithUnwritableStore, quittingWhileTheFileCannotBeWrittenSaysSo) {
    EXPECT_FALSE(collector.finish());
    EXPECT_THAT(rowsOnDisk(store, launch), ElementsAre("0-10 Editor"));
}

TEST_F(Sampler, whatIsBroughtIntoARestoredBackupKeepsOnlyWhatItsRulesKeep) {
    start("plans");
    pass(10);
    const QString backup = store.directory() + "/backup.sqlite";
    backUp(store, backup);
    {
        const Sqlite::Connection restored(backup, Sqlite::Connection::Mode::existing);
        // As the privacy pass left it when the rule was set.
        ASSERT_TRUE(restored.exec("INSERT OR REPLACE INTO meta(k, v) VALUES('keep_window_titles', '0');"
                                  "UPDATE spans SET title = NULL"));
    }
    desktop.show("a.Mail", "inbox");
    pass(10);
    replace(store.fileURL(), backup);
    pass(5);
    // The rules that come with the file begin a span of their own, as any change of the rules does.
    EXPECT_THAT(rows(), ElementsAre("0-10 active Editor|~|~|~", "15-25 active Mail|~|~|~", "25-25 active Mail|~|~|~"));
}

TEST_F(Sampler, twoReplacementsInQuickSuccessionLoseNothing) {
    start();
    pass(10);
    const QString first = store.directory() + "/first.sqlite";
    const QString second = store.directory() + "/second.sqlite";
    backUp(store, first);
    backUp(store, second);
    desktop.show("a.Mail");
    pass(5);
    replace(store.fileURL(), first);
    pass(5);
    // The sample that the move's rules call for.
    QCoreApplication::processEvents();
    replace(store.fileURL(), second);
    pass(5);
    EXPECT_THAT(rowsOnDisk(store, launch), ElementsAre("0-15 Editor", "15-25 Mail"));
}

// Between two samples the same key or day may be written more than once, and each write is noted to go along.
TEST_F(Sampler, aKeyOrDayWrittenTwiceBetweenSamplesIsKeptAndGoesAlongWithAReplacement) {
    start();
    pass(5);
    const QString backup = store.directory() + "/backup.sqlite";
    backUp(store, backup);
    for (const int time : {1, 2}) {
        EXPECT_TRUE(store.setMeta("chosen", QString::number(time)));
        EXPECT_TRUE(store.upsertBody({.day = "2025-01-01", .asleep = Seconds(time)}, time));
    }
    replace(store.fileURL(), backup);
    pass(5);
    EXPECT_EQ(store.meta("chosen"), "2");
    EXPECT_EQ(store.bodyDays({"2025-01-01"}).value("2025-01-01").asleep, 2);
}

TEST_F(Sampler, keepsWhatABusyDatabaseRefusesAndWritesItUnderTheRulesOfThatMoment) {
    start();
    Store other(store.directory());
    const int napped = SqliteNaps::taken();
    ASSERT_TRUE(other.transaction([&] {
        desktop.windows.input = {5, 0, 0};
        const TrackingRules rules{.hiddenApps = {"a.Mail"}};
        const bool saved = rules.save(other);
        pass(25);
        desktop.show("a.Mail", "inbox");
        pass(30);
        desktop.show("a.Chat");
        pass(10);
        return saved;
    }));
    EXPECT_EQ(SqliteNaps::taken(), napped) << "a sample waited for the busy database";
    EXPECT_THAT(rows(), ElementsAre("0-0 active Editor|notes|~|~"));

    emit NotificationCenter::shared().VelmoraRulesChanged();
    pass(5);
    EXPECT_THAT(rows(),
                ElementsAre("0-30 active Editor|notes|~|~", "30-60 active Hidden|~|~|~", "60-70 active Chat|~|~|~"));
    EXPECT_EQ(input(0).keys, 5);
}

TEST_F(Sampler, aPauseHoldsAtOnceWhileTheDatabaseIsBusyAndIsSavedAfterwards) {
    start();
    Store other(store.directory());
    const int napped = SqliteNaps::taken();
    ASSERT_TRUE(other.transaction([&] {
        pass(10);
        Pause::pause(store, 3600, clock);
        EXPECT_TRUE(TrackingRules::load(store).isPaused(clock.now()));
        pass(20);
        return TrackingRules{.hiddenApps = {"a.Mail"}}.save(other);
    }));
    EXPECT_EQ(SqliteNaps::taken(), napped) << "a pause or a sample waited for the busy database";

    pass(5);
    EXPECT_THAT(rows(), ElementsAre("0-10 active Editor|notes|~|~"));
    EXPECT_EQ(store.meta("paused_until").value_or("").toDouble(), launch + 3610);
    EXPECT_EQ(store.meta("hidden_apps"), "a.Mail");
}

TEST_F(Sampler, givesUpOnlyTheOldestWhenTheStoreRefusesForDays) {
    SpanWriter writer(store);
    for (std::size_t index = 0; index < SpanWriter::mostKept + 2; ++index)
        writer.begin({.start = launch + index, .end = launch + index + 1});
    writer.flush();
    EXPECT_EQ(store.spans(0, launch * 2).size(), SpanWriter::mostKept);
    EXPECT_EQ(store.firstSpanStart(), launch + 2);
}

} // namespace

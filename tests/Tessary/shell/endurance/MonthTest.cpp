// A month of somebody's life, lived through the whole application with its window open.

#include "Tessary/recording/Pause.h"
#include "Tessary/shell/AppDelegate.h"
#include "tests/Tessary/shell/FindMainWindow.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Footprint.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"

#include <QSettings>
#include <QThreadPool>

#include <bitset>
#include <span>

namespace {

// Longer than the sampler's own, to keep the test short, and still not a gap.
constexpr Seconds step = 60;
constexpr int days = 31;

// From the second week, when every cache has been filled, to the last. The least of each week is taken, because some
// background job may be at work on any one day.
double growth(std::span<const double> daily) {
    constexpr int week = 7;
    return std::ranges::min(daily.last(week)) - std::ranges::min(daily.subspan(week, week));
}

class AMonth : public testing::Test {
protected:
    // The clocks go back on the 26th.
    const Seconds launch = berlinTime(2025, 10, 13, 9);
    FakeClock clock{launch};
    TemporaryStore store;
    QSettings settings{store.directory() + "/settings", QSettings::IniFormat};
    FakeDesktop desktop;
    AppDelegate delegate{store, settings, clock, desktop.facilities()};
    // The minutes since the launch in which the person was at work and wanted it recorded.
    std::bitset<(days + 2) * 24 * 60> worked;

    void SetUp() override {
        recordEarlierWeeks();
        settings.setValue("onboardingVersion", 1);
        desktop.show("com.microsoft.VSCode");
        delegate.applicationDidFinishLaunching();
        delegate.openWindow(TelemetryEvent::WindowFrom::menu);
    }

    static TodayModel& model() { return findMainWindow()->model(); }

    // A day's figures set it beside the four weeks before it. With those weeks recorded already, what the window holds
    // for them is all there from the first day, and what grows after that is what the month adds.
    void recordEarlierWeeks() {
        constexpr int weeks = 4;
        const Calendar calendar = clock.calendar();
        std::vector<Span> spans;
        for (int back = weeks * daysPerWeek; back > 0; --back) {
            const Seconds morning = calendar.addDays(launch, -back);
            spans.push_back(
                {.start = morning, .end = morning + 3 * secondsPerHour, .bundleID = u"com.microsoft.VSCode"_s});
        }
        ASSERT_TRUE(store.insertSpans(spans));
    }

    // Qt draws large images on the threads of a pool of its own, each holding a descriptor, and ends them after half a
    // minute without work. A whole day here is over sooner than that.
    static void rest() { QThreadPool::globalInstance()->waitForDone(); }

    // A drawing keeps its pixels, a megabyte or more, from when it is first painted until it changes. Whether the
    // window has been painted since the last change depends on the timing, so the window is painted whole first.
    static void paintWhole() { findMainWindow()->grab(); }

    static void settle() {
        while (model().loading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void sample() { emit desktop.windows.activated(); }

    // A window or a page never seen before every five minutes.
    void pass(int minutes, bool isRecorded) {
        for (int minute = 0; minute < minutes; ++minute) {
            const QString name = QString::number(truncated<qint64>(clock.now()));
            if (minute % 10 == 0)
                desktop.show("com.microsoft.VSCode", name);
            else if (minute % 10 == 5)
                desktop.browse("https://example.com/" + name, name);
            if (minute % 5 == 0)
                sample();
            if (isRecorded)
                worked.set(truncated((clock.now() - launch) / step));
            clock.advance(step);
            sample();
            if (minute % 15 == 0)
                delegate.tick();
        }
        model().tick();
        settle();
    }
    void work(int minutes) { pass(minutes, true); }

    void sleepUntil(int hour, bool announced) {
        if (announced)
            emit desktop.session.willSleep();
        const Calendar calendar = clock.calendar();
        const Seconds today = calendar.instant(calendar.date(clock.now()), hour);
        clock.set(today > clock.now() ? today : calendar.addDays(today, 1));
        if (announced)
            emit desktop.session.didWake();
    }

    void liveOneDay(int day) {
        work(90);
        desktop.session.setLocked(true);
        pass(20, false);
        desktop.session.setLocked(false);
        if (day % 3 == 0) {
            Pause::pause(store, secondsPerHour, clock);
            pass(60, false);
        }
        if (day == 17) {
            work(30);
            clock.advance(-10 * step);
        }
        if (day == 20)
            clock.setCalendar(Calendar(QTimeZone("America/New_York")));
        work(60);
        sleepUntil(23, true);
        if (day % 5 == 0) {
            Pause::untilTomorrow(store, clock);
            pass(60, false);
        }
        // Past midnight, and once through the hour that comes twice.
        work(day == 12 ? 330 : 80);
        sleepUntil(9, day % 2 == 0);
    }

    void expectTheWindowToBeRightAbout(Seconds day) {
        Seconds expected = 0;
        const Seconds end = clock.calendar().addDays(day, 1);
        for (Seconds moment = std::max(day, launch); moment < end; moment += step)
            expected += worked.test(truncated((moment - launch) / step)) ? step : 0;

        model().select(day);
        settle();
        ASSERT_TRUE(model().hero());
        const std::string date = clock.calendar().date(day).toString(Qt::ISODate).toStdString();
        EXPECT_EQ(model().hero()->id, day) << date;
        EXPECT_EQ(model().hero()->ledger.mac, expected) << date;
    }
};

TEST_F(AMonth, totalsAreRightAndNothingGrows) {
    // The sidebar holds a row more for each day, about 1.5 kB. The rest is made once and then kept, such as the glyphs
    // and formats of a text first shown late in the month: in trials the whole came to 45 to 210 kB, and a busy
    // machine may leave more of it to the last week.
    constexpr double allowedKilobytes = 384;
    // SQLite keeps one to use again for each of the most connections that were ever open at once, while the store's
    // own connection holds the file. How many the loads have open together depends on their timing: one more than in
    // the second week has been seen. The threads' own are not counted, as how many of Qt's pooled threads are alive
    // depends on the timing too. One left behind each day would come to at least eleven.
    constexpr double allowedDescriptors = 5;

    std::vector<double> heap;
    std::vector<double> descriptors;
    for (int day = 0; day < days; ++day) {
        liveOneDay(day);
        expectTheWindowToBeRightAbout(clock.calendar().addDays(clock.startOfToday(), -1));
        expectTheWindowToBeRightAbout(clock.startOfToday());
        store.releaseMemory();
        rest();
        paintWhole();
        heap.push_back(heapKilobytes());
        descriptors.push_back(descriptorsBesideThreads());
    }
    EXPECT_LT(growth(heap), allowedKilobytes);
    EXPECT_LE(growth(descriptors), allowedDescriptors);

    // The days before the journey now begin and end six hours later.
    for (int back = 0; back < days; ++back)
        expectTheWindowToBeRightAbout(clock.calendar().addDays(clock.startOfToday(), -back));
}

} // namespace

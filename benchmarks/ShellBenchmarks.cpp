#include "Tessary/settings/SettingsServices.h"
#include "Tessary/shell/AppDelegate.h"
#include "benchmarks/support/StoredYears.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/Footprint.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

namespace {

constexpr Seconds samplePeriod = 5;
constexpr int samplesPerMinute = 12;
constexpr int minutesPerDay = 24 * 60;
constexpr int minutesPerTurn = 30;
constexpr int pauseMilliseconds = 200;

// Round the clock, with a window or a page never seen before every minute.
void liveOneDay(AppDelegate& delegate, FakeDesktop& desktop, FakeClock& clock) {
    for (int minute = 0; minute < minutesPerDay; ++minute) {
        const QString name = QString::number(truncated<qint64>(clock.now()));
        if (minute % 2 == 0)
            desktop.show(u"com.microsoft.VSCode"_s, name);
        else
            desktop.browse(u"https://example.com/"_s + name, name);
        for (int sample = 0; sample < samplesPerMinute; ++sample) {
            clock.advance(samplePeriod);
            desktop.windows.input = {.keys = 3};
            emit desktop.windows.activated();
        }
        delegate.tick();
        // Each turn saves the settings and waits for the disk.
        if (minute % minutesPerTurn == 0)
            QCoreApplication::processEvents();
    }
    // Work in the background holds memory and files until it is done.
    do
        QTest::qWait(pauseMilliseconds);
    while (!delegate.settingsServices().rules.isIdle());
}

void weekInTheBackground(benchmark::State& state) {
    const StoredYears::Copy copy(state);
    Store store(copy.path());
    QSettings settings(copy.filePath(u"settings.conf"_s), QSettings::IniFormat);
    FakeClock clock(StoredYears::now());
    FakeDesktop desktop;
    AppDelegate delegate(store, settings, clock, desktop.facilities());
    delegate.applicationDidFinishLaunching();
    liveOneDay(delegate, desktop, clock);

    const double heap = heapKilobytes();
    const double descriptors = openDescriptors();
    for (auto _ : state) {
        for (int day = 0; day < daysPerWeek; ++day)
            liveOneDay(delegate, desktop, clock);
    }
    state.counters["heap_growth_kB"] = heapKilobytes() - heap;
    state.counters["descriptor_growth"] = openDescriptors() - descriptors;
}
BENCHMARK(weekInTheBackground)->Apply(StoredYears::oneAndFive)->Iterations(1);

} // namespace

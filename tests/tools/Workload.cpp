// workload: the application on a fake desktop with a racing clock, for tests that kill it. It prints the time of every
// sample that it has taken, and ends only when nobody reads that any more.
//
//     workload FOLDER UNIX-TIME [hide BUNDLE-ID | delete]

#include "Tessary/settings/data/DataModel.h"
#include "Tessary/shell/AppDelegate.h"
#include "core/records/store/Store.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3)
        return EXIT_FAILURE;

    Store store(arguments[1]);
    QSettings settings(store.directory() + "/settings", QSettings::IniFormat);
    settings.setValue("onboardingVersion", 1);
    FakeClock clock(arguments[2].toDouble());
    FakeDesktop desktop;
    desktop.show("a.Editor");
    AppDelegate delegate(store, settings, clock, desktop.facilities());
    delegate.applicationDidFinishLaunching();

    DataModel data(delegate.settingsServices());
    if (arguments.value(3) == "delete")
        data.deleteAll();
    if (arguments.value(3) == "hide")
        data.services().rules.change([id = arguments.value(4)](TrackingRules& rules) { rules.hiddenApps = {id}; });

    QTimer sampler;
    sampler.callOnTimeout([&] {
        clock.advance(5);
        desktop.show("a.Editor", QString::number(truncated<qint64>(clock.now() / 20)));
        desktop.windows.input = {.keys = 3};
        emit desktop.windows.activated();
        if (std::printf("%.0f\n", clock.now()) < 0 || std::fflush(stdout) != 0)
            QApplication::exit(EXIT_FAILURE);
    });
    sampler.start(1);
    return QApplication::exec();
}

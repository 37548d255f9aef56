#include "Tessary/self-tests/Switches.h"
#include "Tessary/shell/Launch.h"
#include "core/records/base/Paths.h"
#include "core/records/text/Language.h"
#include "platform/process/Process.h"
#include "platform/wayland/WaylandConnection.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

#include <iostream>

namespace {

// Self-tests run over SSH and in CI, and must put nothing on the screen of a person who has one.
void doWithoutDisplay() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A desktop's theme plug-in would connect to the display by itself.
    qunsetenv("QT_QPA_PLATFORMTHEME");
}

// QSettings makes its files with whatever mode the umask leaves, and keeps the mode of a file that is there.
void keepSettingsPrivate() {
    if (Paths::makeDataFolder(QFileInfo(Paths::settingsFile()).path()))
        return;
    for (const QString& file : {Paths::settingsFile(), Paths::analyticsSettingsFile()})
        std::ignore = Paths::makePrivateFile(file);
}

// Velmora paints with QPainter into shared memory and needs no GL. Yet Qt 6.4 loads the GL driver when it first shows
// a window, only to ask whether it may draw the window's frame: where the compositor offers to draw frames itself, Qt
// is told not to, and loads none.
void leaveFramesToTheCompositor() {
    using namespace Qt::Literals::StringLiterals;
    if (QGuiApplication::platformName() != "wayland"_L1 ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        return;
    if (WaylandConnection().offers("zxdg_decoration_manager_v1"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

} // namespace

int main(int argc, char** argv) {
    Process::limitHeaps();
    Process::keepLogLinesWhole();
    const CommandLine arguments(argc, argv);
    const Switch* selfTest = Switch::find(arguments);
    if (selfTest) {
        doWithoutDisplay();
    } else if (!Process::hasDisplay()) {
        std::cerr << "velmora: there is no display to connect to; start it from an X11 or Wayland desktop\n";
        return EXIT_FAILURE;
    }

    QApplication app(argc, argv);
    leaveFramesToTheCompositor();
    keepSettingsPrivate();
    QSettings settings(Paths::settingsFile(), QSettings::IniFormat);
    Language::activate(settings.value(Language::settingsKey).toStringList());
    Language::translateStockTexts(app);

    if (selfTest)
        return selfTest->run(arguments, Clock::system(), settings, std::cout);

    return launch(settings);
}

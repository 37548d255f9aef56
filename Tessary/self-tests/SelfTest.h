#pragma once

#include "Tessary/self-tests/CommandLine.h"
#include "Tessary/self-tests/Report.h"
#include "core/records/base/Clock.h"

#include <functional>

class QSettings;

// One run of one self-test: all that it is given. It runs on the main thread of an application that has no display.
// An exception that escapes, such as that of a store that cannot be opened, ends it as a failure with that reason.
struct SelfTest {
    const CommandLine& arguments;
    // What follows the switch: as many arguments as its row in the table asks for.
    QStringList operands;
    const Clock& clock;
    QSettings& settings;
    Report& report;

    // Turns the event loop until `done` or until the time is up, and says whether it is done.
    static bool waitUntil(const std::function<bool()>& done, Seconds limit);
    // Turns the event loop for that long.
    static void wait(Seconds time);

    // Writes to a path given on the command line. Throws, with the reason, if it cannot.
    static void writeFile(const QString& path, const QByteArray& contents);
};

// Each has a file of its own and a row in Switches.cpp.
namespace SelfTests {

void perf(const SelfTest& test);
void icon(const SelfTest& test);
void typesDump(const SelfTest& test);
void render(const SelfTest& test);
void backfillProbe(const SelfTest& test);
void importTiming(const SelfTest& test);
void summary(const SelfTest& test);
void link(const SelfTest& test);
void appDirectory(const SelfTest& test);
void findings(const SelfTest& test);
void history(const SelfTest& test);

} // namespace SelfTests

#pragma once

#include "core/records/base/Text.h"
#include "core/records/base/Worker.h"

class AppNames;
class Clock;

// Brings the time of the person's other devices in from the usage streams, as far as it is new. Used on the main
// thread; the work is done in the background.
class DeviceImport {
public:
    DeviceImport(QString storeFolder, const Clock& clock, AppNames& names)
        : m_folder(std::move(storeFolder)), m_clock(clock), m_names(names) {}

    // `done` is called only if a device was written. A request during a run is left to that run.
    void run(std::function<void()> done);

    bool isIdle() const { return !m_running; }

private:
    bool importAll() const;

    QString m_folder;
    const Clock& m_clock;
    AppNames& m_names;
    bool m_running = false;
    Worker m_worker;
};

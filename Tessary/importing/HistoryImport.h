#pragma once

#include "Tessary/importing/EarlierHistory.h"
#include "core/records/base/Worker.h"

class Clock;
class NotificationCenter;
class Telemetry;

// Gives a new installation a past: once, from Timing if that is installed and otherwise from the usage streams; then
// the browsers' histories put the browser time on sites. What has happened so far is in ImportState.
//
// There is one per store, used on the main thread. The calls return at once, the work is done in the background, one
// job after another, and completions come on the main thread unless this object is gone by then.
class HistoryImport {
public:
    // Gets the days imported, or the sites placed; 0 after a failure.
    using Done = std::function<void(int count)>;

    struct Services {
        const Clock& clock;
        AppNames& names;
        Telemetry& telemetry;
        NotificationCenter& center;
    };

    HistoryImport(Store& store, Services services) : m_store(store), m_services(services) {}

    // `done` is not called when there is nothing to do, or when this computer has no usage streams.
    void runIfNeeded(Done done = {});

    // A request while an import is under way joins it. Otherwise false when Timing is not installed or is imported
    // already. When true, `done` is called however the import ends.
    bool runTimingIfNeeded(Done done = {});

    // False when a backfill is running, or is done and not forced. Otherwise `done` is called however it ends; a
    // success is also announced by VelmoraDataChanged.
    bool runBrowserBackfill(bool force, Done done = {});

    bool isIdle() const { return !m_readingStreams && m_waitingForTiming.empty() && m_backfills == 0; }

private:
    template <class Result>
    void inBackground(std::function<Result(Store&)> job, std::function<void(Result)> finish);
    void finishBackfill(bool succeeded);
    void announce(const EarlierHistory::Result& result);

    Store& m_store;
    Services m_services;
    int m_backfills = 0;
    bool m_readingStreams = false;
    std::vector<Done> m_waitingForTiming;
    Worker m_worker;
};

#include "Tessary/importing/HistoryImport.h"

#include "Tessary/importing/BackgroundStore.h"
#include "Tessary/importing/BrowserBackfill.h"
#include "Tessary/importing/ImportState.h"
#include "core/analytics/Telemetry.h"
#include "core/importers/TimingImport.h"
#include "core/records/base/Clock.h"
#include "core/records/base/NotificationCenter.h"

namespace {

using Outcome = EarlierHistory::Result::Outcome;

void call(const HistoryImport::Done& done, int count) {
    if (done)
        done(count);
}

} // namespace

// A job whose connection cannot be opened gives a default result, which means that nothing was stored.
template <class Result>
void HistoryImport::inBackground(std::function<Result(Store&)> job, std::function<void(Result)> finish) {
    m_worker.run(
        [this, job = std::move(job), directory = m_store.directory()] {
            auto store = openBackgroundStore(directory, m_worker.stopping());
            return store ? job(*store) : Result();
        },
        std::move(finish));
}

void HistoryImport::runIfNeeded(Done done) {
    if (TimingImport::isInstalled() && m_store.meta(ImportState::timing) != ImportState::failed) {
        runTimingIfNeeded(std::move(done));
        return;
    }
    const OptionalText state = m_store.meta(ImportState::history);
    if (m_readingStreams || state == ImportState::done || state == ImportState::missing)
        return;

    const Seconds since = m_store.firstSpanStart().value_or(m_services.clock.now());
    m_readingStreams = true;
    inBackground<EarlierHistory::Result>(
        [this, since](Store& store) { return EarlierHistory::importUsageStreams(store, since, m_services.names); },
        [this, isRetry = state == ImportState::noAccess, done = std::move(done)](const auto& result) {
            m_readingStreams = false;
            if (!isRetry || result.outcome != Outcome::unreadable)
                announce(result);
            if (result.outcome != Outcome::missing)
                call(done, result.days);
        });
}

bool HistoryImport::runTimingIfNeeded(Done done) {
    // An import under way may have stored its result already, before its completion has come back: the request joins
    // it all the same, so that the answer does not depend on how far the background thread has got.
    if (!m_waitingForTiming.empty()) {
        m_waitingForTiming.push_back(std::move(done));
        return true;
    }
    if (!TimingImport::isInstalled() || m_store.meta(ImportState::timing) == ImportState::done)
        return false;
    m_waitingForTiming.push_back(std::move(done));

    const Seconds since = ImportState::importPoint(m_store, m_services.clock.now());
    inBackground<EarlierHistory::Result>([since](Store& store) { return EarlierHistory::importTiming(store, since); },
                                         [this](const auto& result) {
                                             announce(result);
                                             for (const Done& waiting : std::exchange(m_waitingForTiming, {}))
                                                 call(waiting, result.days);
                                         });
    return true;
}

bool HistoryImport::runBrowserBackfill(bool force, Done done) {
    const OptionalText state = m_store.meta(ImportState::backfill);
    if (state == ImportState::running || (state == ImportState::done && !force))
        return false;

    const Seconds since = ImportState::recordingStart(m_store).value_or(m_services.clock.now());
    // While another writer is at work, the waiting is left to the job.
    const Store::Impatient impatient(m_store);
    const bool isClaimed = m_store.setMeta(ImportState::backfill, ImportState::running);
    ++m_backfills;
    inBackground<std::optional<int>>(
        [since, isClaimed](Store& store) {
            const bool mayRun = isClaimed || store.setMeta(ImportState::backfill, ImportState::running);
            return mayRun ? BrowserBackfill::run(store, since) : std::nullopt;
        },
        [this, done = std::move(done)](std::optional<int> sites) {
            finishBackfill(sites.has_value());
            call(done, sites.value_or(0));
        });
    return true;
}

void HistoryImport::finishBackfill(bool succeeded) {
    --m_backfills;
    if (succeeded) {
        m_services.telemetry.track(TelemetryEvent::tracking(u"import"_s));
        emit m_services.center.VelmoraDataChanged();
    } else if (m_backfills == 0) {
        // With another one still to come, "running" would be that one's.
        ImportState::forgetUnfinishedBackfill(m_store);
    }
}

void HistoryImport::announce(const EarlierHistory::Result& result) {
    using Reported = TelemetryEvent::HistoryResult;
    switch (result.outcome) {
    case Outcome::imported:
        runBrowserBackfill(false);
        m_services.telemetry.track(TelemetryEvent::historyImport(Reported::ok, result.days));
        break;
    case Outcome::missing: m_services.telemetry.track(TelemetryEvent::historyImport(Reported::missing, 0)); break;
    case Outcome::unreadable: m_services.telemetry.track(TelemetryEvent::historyImport(Reported::noAccess, 0)); break;
    case Outcome::notStored: break;
    }
}

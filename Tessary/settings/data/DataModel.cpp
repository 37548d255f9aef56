#include "Tessary/settings/data/DataModel.h"

#include "Tessary/importing/BackgroundStore.h"
#include "Tessary/importing/ImportState.h"
#include "Tessary/settings/data/CsvExport.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/analytics/Telemetry.h"
#include "core/records/base/Clock.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/classification/SiteTags.h"
#include "core/records/privacy/RulesKeeper.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

bool deleteRecords(const QString& folder, const Clock& clock) {
    // Somebody who deletes everything and quits at once still expects it gone.
    const std::atomic<bool> neverStopping = false;
    auto store = openBackgroundStore(folder, neverStopping);
    return store && store->transaction(
                        [&] { return store->deleteAllRecords() && ImportState::noteDeletion(*store, clock.now()); });
}

} // namespace

void DataModel::exportTo(const QString& path) {
    ++m_exports;
    emit changed();
    m_worker.run(
        [this, path, folder = m_services.store.directory()] {
            const Clock& clock = m_services.clock;
            return CsvExport::write(folder, path, clock.now(), clock.calendar(), m_worker.stopping());
        },
        [this](const CsvExport::Result& result) {
            // The bare number only chooses between singular and plural.
            m_exported = result.error ? L("Couldn't save: %@", *result.error)
                                      : L("Saved %@ records.", Fmt::integer(result.records), result.records);
            Telemetry::shared().track(TelemetryEvent::tracking(u"export"_s));
            --m_exports;
            emit changed();
            Accessibility::announce(m_exported);
        });
}

void DataModel::deleteAll() {
    ++m_deletions;
    emit changed();
    m_worker.run([this, folder = m_services.store.directory()] { return deleteRecords(folder, m_services.clock); },
                 [this](bool deleted) {
                     --m_deletions;
                     emit changed();
                     if (deleted)
                         announceDeletion();
                     else
                         emit deletionFailed();
                 });
}

void DataModel::announceDeletion() {
    // The person's types and site names went with the records. Hearing of the rules, the sampler also finds its open
    // span gone and starts a new one.
    SiteTags::load(m_services.store);
    emit NotificationCenter::shared().VelmoraRulesChanged();
    emit NotificationCenter::shared().VelmoraDataChanged();
    // The keeper rebuilds the file, so that nothing lingers in its free space, and keeps trying until that works.
    m_services.rules.enforce();
    Telemetry::shared().track(TelemetryEvent::tracking(u"delete_all"_s));
}

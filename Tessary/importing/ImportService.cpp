#include "Tessary/importing/ImportService.h"

#include "Tessary/importing/ImportState.h"

ImportService::ImportService(Store& store, HistoryImport::Services services)
    : m_store(store), m_history(store, services), m_devices(store.directory(), services.clock, services.names) {}

void ImportService::start() {
    ImportState::forgetUnfinishedBackfill(m_store);
    const bool hasHistory = m_store.meta(ImportState::history) == ImportState::done ||
                            m_store.meta(ImportState::timing) == ImportState::done;
    importHistory();
    if (hasHistory)
        m_history.runBrowserBackfill(false);
    importDevices();
}

void ImportService::retryHistory() {
    if (m_store.meta(ImportState::history) == ImportState::noAccess)
        importHistory();
}

void ImportService::importDevices() {
    m_devices.run([this] { emit devicesImported(); });
    retryHistory();
}

void ImportService::importHistory() {
    m_history.runIfNeeded([this](int days) { emit historyImported(days); });
}

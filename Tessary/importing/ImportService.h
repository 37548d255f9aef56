#pragma once

#include "Tessary/importing/DeviceImport.h"
#include "Tessary/importing/HistoryImport.h"

// All importing, as the application's launch and tick see it. Used on the main thread.
class ImportService : public QObject {
    Q_OBJECT

public:
    ImportService(Store& store, HistoryImport::Services services);

    // At launch: imports what is still owed, and takes up a backfill that the last run left unfinished.
    void start();
    // Every minute: tries again if the earlier history could not be read.
    void retryHistory();
    // Every tenth minute, and when the main window opens. Includes retryHistory().
    void importDevices();

    // For the imports that the person starts in the settings.
    HistoryImport& history() { return m_history; }

    bool isIdle() const { return m_history.isIdle() && m_devices.isIdle(); }

signals:
    // An attempt at the earlier history has ended.
    void historyImported(int days);
    // At least one other device has new time.
    void devicesImported();

private:
    void importHistory();

    Store& m_store;
    HistoryImport m_history;
    DeviceImport m_devices;
};

#include "Tessary/recording/Checkpoints.h"

#include "core/records/store/Store.h"

Checkpoints::Checkpoints(const Store& store) : m_file(store.fileURL()) {
    store.connection().exec("PRAGMA wal_autocheckpoint=0");
}

void Checkpoints::make() {
    m_worker.run([this] {
        const Sqlite::Connection db(m_file, Sqlite::Connection::Mode::existing);
        db.exec("PRAGMA wal_checkpoint(PASSIVE)");
    });
}

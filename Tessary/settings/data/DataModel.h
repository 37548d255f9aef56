#pragma once

#include "Tessary/settings/SettingsServices.h"
#include "core/records/base/Worker.h"

#include <QObject>

// Exports and deletes everything that is recorded, in the background and in the order asked for.
class DataModel : public QObject {
    Q_OBJECT

public:
    explicit DataModel(const SettingsServices& services, QObject* parent = nullptr)
        : QObject(parent), m_services(services) {}

    const SettingsServices& services() const { return m_services; }
    bool isExporting() const { return m_exports > 0; }
    bool isDeleting() const { return m_deletions > 0; }
    // How the last export ended; empty before the first.
    const QString& exported() const { return m_exported; }

    void exportTo(const QString& path);
    // Keeps the privacy rules, and sees to it that the imports bring nothing back.
    void deleteAll();

signals:
    void changed();
    // Nothing was deleted, and nothing else has changed.
    void deletionFailed();

private:
    void announceDeletion();

    SettingsServices m_services;
    int m_exports = 0;
    int m_deletions = 0;
    QString m_exported;
    Worker m_worker;
};

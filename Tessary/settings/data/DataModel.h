#pragma once

#include "Tessary/settings/SettingsServices.h"
#include "core/records/base/Worker.h"

#include <QObject>

// Exports and deletes everything that is recorded, in the background and on a connection of its own.
class DataModel : public QObject {
    Q_OBJECT

public:
    enum class Work { none, exporting, deleting };

    explicit DataModel(const SettingsServices& services, QObject* parent = nullptr)
        : QObject(parent), m_services(services) {}

    const SettingsServices& services() const { return m_services; }
    Work work() const { return m_work; }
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
    void setWork(Work work);
    void announceDeletion();

    SettingsServices m_services;
    Work m_work = Work::none;
    QString m_exported;
    Worker m_worker;
};

#pragma once

#include "core/records/base/Text.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QHash>
#include <QProcess>

// A PackageKit daemon on a bus of its own, which answers with whatever a test puts into it.
class MockPackageKit final : public QDBusVirtualObject {
public:
    struct Package {
        uint info;
        QString id;
    };

    static constexpr uint normal = 5;
    static constexpr uint blocked = 9;
    // In place of an error code: the daemon leaves the bus in the middle of the request.
    static constexpr uint crash = 1000;

    MockPackageKit();
    ~MockPackageKit() override;

    // Another connection to its bus.
    QDBusConnection client() const { return m_client; }
    void leaveBus();

    QHash<QString, QString> owners; // Package ids by file.
    std::vector<Package> updates;
    QHash<QString, uint> errors; // Error codes by step: "search", "refresh", "list", "download" or "install".

    QStringList steps;
    // Each download and installation: "install interactive=true velmora;2;amd64;main".
    QStringList changes;

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override;
    void answer(const QDBusMessage& call);
    void perform(const QDBusMessage& call, const QString& step, const std::vector<Package>& packages);

    QProcess m_bus;
    QString m_address;
    QDBusConnection m_daemon;
    QDBusConnection m_client;
    int m_transactions = 0;
    QHash<QString, QString> m_interactiveHints; // By transaction.
};

#pragma once

#include "core/link/network/ServiceDiscovery.h"
#include "platform/freedesktop/avahi/AvahiClient.h"

// One announced service. It is announced again when the daemon restarts or the computer's name changes, and under
// "NAME #2" and so on when its name is taken.
class AvahiAdvertisement : public AvahiClient, public ServiceAdvertisement {
    Q_OBJECT

public:
    AvahiAdvertisement(QString name, QString type, quint16 port);

private slots:
    void serverChanged(const QDBusMessage& signal);
    void groupChanged(const QDBusMessage& signal);

private:
    void restart() override;
    void callFailed(const QDBusError& error) override;
    void followServer(int state);
    void announce();
    void rename();

    QString m_name;
    QString m_type;
    quint16 m_port;
};

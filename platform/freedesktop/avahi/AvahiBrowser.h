#pragma once

#include "core/link/network/ServiceDiscovery.h"
#include "platform/freedesktop/avahi/AvahiClient.h"

#include <map>
#include <optional>

class AvahiBrowser : public AvahiClient, public ServiceBrowser {
    Q_OBJECT

public:
    explicit AvahiBrowser(QString type);

    std::vector<ServiceEndpoint> services() const override;
    bool refused() const override { return m_refused; }

private slots:
    void itemChanged(const QDBusMessage& signal);

private:
    // The daemon reports a service once for every interface and protocol that it hears it on.
    struct Sighting {
        QString name;
        int protocol = 0; // IPv4 sorts before IPv6.
        int interface = 0;

        bool operator<(const Sighting& other) const {
            return std::tie(name, protocol, interface) < std::tie(other.name, other.protocol, other.interface);
        }
    };

    void restart() override;
    void callFailed(const QDBusError& error) override;
    void resolve(const Sighting& sighting, const QString& domain);

    QString m_type;
    bool m_refused = false;
    std::optional<std::vector<QDBusMessage>> m_early; // Signals held until the browser's path is known.
    std::map<Sighting, std::optional<ServiceEndpoint>> m_sightings;
};

#pragma once

#include "core/link/network/ServiceDiscovery.h"

// Service discovery through the Avahi daemon on the system bus. Without the daemon nothing is announced or found
// until it starts.
class AvahiDiscovery : public ServiceDiscovery {
public:
    std::unique_ptr<ServiceAdvertisement> advertise(const QString& name, const QString& type, quint16 port) override;
    std::unique_ptr<ServiceBrowser> browse(const QString& type) override;
};

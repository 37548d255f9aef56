#include "platform/freedesktop/avahi/AvahiDiscovery.h"

#include "platform/freedesktop/avahi/AvahiAdvertisement.h"
#include "platform/freedesktop/avahi/AvahiBrowser.h"

std::unique_ptr<ServiceAdvertisement> AvahiDiscovery::advertise(const QString& name, const QString& type,
                                                                quint16 port) {
    return std::make_unique<AvahiAdvertisement>(name, type, port);
}

std::unique_ptr<ServiceBrowser> AvahiDiscovery::browse(const QString& type) {
    return std::make_unique<AvahiBrowser>(type);
}

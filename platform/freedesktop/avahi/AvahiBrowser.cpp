#include "platform/freedesktop/avahi/AvahiBrowser.h"

#include <QDBusError>

namespace {

// Where things stand in the arguments of ItemNew and ItemRemove, and in the answer of ResolveService.
enum Argument { interfaceAt = 0, protocolAt = 1, nameAt = 2, domainAt = 4, addressAt = 7, portAt = 8 };

} // namespace

AvahiBrowser::AvahiBrowser(QString type)
    : AvahiClient(u"org.freedesktop.Avahi.ServiceBrowser"_s), m_type(std::move(type)) {
    listenToOwned(u"ItemNew"_s, SLOT(itemChanged(QDBusMessage)));
    listenToOwned(u"ItemRemove"_s, SLOT(itemChanged(QDBusMessage)));
    AvahiBrowser::restart();
}

std::vector<ServiceEndpoint> AvahiBrowser::services() const {
    std::vector<ServiceEndpoint> services;
    for (const auto& [sighting, endpoint] : m_sightings) {
        if (endpoint && (services.empty() || services.back().name != sighting.name))
            services.push_back(*endpoint);
    }
    return services;
}

void AvahiBrowser::itemChanged(const QDBusMessage& signal) {
    if (m_early) {
        m_early->push_back(signal);
        return;
    }
    if (!owns(signal))
        return;

    const QVariantList item = signal.arguments();
    const Sighting sighting{.name = item.value(nameAt).toString(),
                            .protocol = item.value(protocolAt).toInt(),
                            .interface = item.value(interfaceAt).toInt()};
    if (signal.member() == u"ItemNew")
        resolve(sighting, item.value(domainAt).toString());
    else
        m_sightings.erase(sighting);
}

void AvahiBrowser::restart() {
    m_sightings.clear();
    m_early.emplace();
    const QString defaultDomain;
    acquire(u"ServiceBrowserNew"_s, {anyInterface, anyProtocol, m_type, defaultDomain, noFlags}, [this] {
        const auto early = std::exchange(m_early, std::nullopt).value();
        for (const QDBusMessage& signal : early)
            itemChanged(signal);
    });
}

void AvahiBrowser::callFailed(const QDBusError& error) {
    if (error.type() == QDBusError::AccessDenied)
        m_refused = true;
    else if (m_early) // Later failures are services that left before they were resolved.
        AvahiClient::callFailed(error);
}

void AvahiBrowser::resolve(const Sighting& sighting, const QString& domain) {
    m_sightings[sighting] = std::nullopt;
    const QVariantList question{
        sighting.interface, sighting.protocol, sighting.name, m_type, domain, sighting.protocol, noFlags};
    callServer(u"ResolveService"_s, question, [this, sighting](const QVariantList& answer) {
        const auto entry = m_sightings.find(sighting);
        if (entry == m_sightings.end())
            return;
        QHostAddress address(answer.value(addressAt).toString());
        if (address.isLinkLocal())
            address.setScopeId(QString::number(sighting.interface));
        entry->second = {.name = sighting.name, .address = address, .port = answer.value(portAt).value<quint16>()};
    });
}

#include "core/link/network/Cellular.h"

#include "core/records/base/Text.h"

#include <QFile>
#include <QNetworkInterface>

#include <algorithm>

namespace DeviceLink {
namespace {

bool holds(const QNetworkInterface& interface, const QHostAddress& address) {
    // A listener on both protocols reports an IPv4 address in its IPv6 form.
    return std::ranges::any_of(interface.addressEntries(), [&](const QNetworkAddressEntry& entry) {
        return entry.ip().isEqual(address, QHostAddress::ConvertV4MappedToIPv4);
    });
}

bool isModem(const QString& device) {
    QFile properties(device + u"/uevent"_s);
    return properties.open(QIODevice::ReadOnly) && properties.readAll().split('\n').contains("DEVTYPE=wwan");
}

} // namespace

bool isCellular(const QHostAddress& localAddress, const QString& devices) {
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [&](const QNetworkInterface& interface) {
        return holds(interface, localAddress) && isModem(devices + u'/' + interface.name());
    });
}

} // namespace DeviceLink

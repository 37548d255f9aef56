#pragma once

#include <QString>

class QHostAddress;

namespace DeviceLink {

// Whether one of this computer's addresses belongs to a mobile broadband modem. `devices` is the kernel's folder of
// network interfaces.
bool isCellular(const QHostAddress& localAddress, const QString& devices = QStringLiteral("/sys/class/net"));

} // namespace DeviceLink

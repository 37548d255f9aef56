#include "core/link/Packets.h"

namespace DeviceLink {

std::optional<QByteArray> PhonePacket::encode() const { return Json::encode(*this); }

std::optional<PhonePacket> PhonePacket::decode(const QByteArray& json) { return Json::decode<PhonePacket>(json); }

std::optional<QByteArray> MacPacket::encode() const { return Json::encode(*this); }

std::optional<MacPacket> MacPacket::decode(const QByteArray& json) { return Json::decode<MacPacket>(json); }

} // namespace DeviceLink

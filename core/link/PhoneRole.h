#pragma once

#include "core/link/Packets.h"
#include "core/link/key/Key.h"
#include "core/link/network/ServiceDiscovery.h"

#include <QFuture>

#include <chrono>

// The phone's end of the link. Both operations run on the main thread's event loop, so wait for their futures with
// a watcher; a failure is the future's exception.
namespace DeviceLink {

// The computers that advertise the same key, about a second after the first of them shows. Fails with
// `Failure::notFound` or `Failure::localNetworkOff` when none has within the limit. Can be cancelled.
QFuture<std::vector<ServiceEndpoint>> find(ServiceDiscovery& discovery, const Key& key,
                                           std::chrono::milliseconds limit);

// Delivers one packet and gives the reply.
QFuture<MacPacket> exchange(const ServiceEndpoint& endpoint, const Key& key, const PhonePacket& packet,
                            std::chrono::milliseconds watchdog = std::chrono::seconds(30));

} // namespace DeviceLink

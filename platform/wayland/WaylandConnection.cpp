#include "platform/wayland/WaylandConnection.h"

#include <wayland-client.h>

#include <algorithm>

WaylandConnection::WaylandConnection() : m_display(wl_display_connect(nullptr)) {
    if (!m_display)
        return;
    static constexpr wl_registry_listener listener{
        .global =
            [](void* self, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
                auto& globals = static_cast<WaylandConnection*>(self)->m_globals;
                if (!globals.contains(interface))
                    globals.insert(interface, {name, version});
            },
        .global_remove = [](auto...) {},
    };
    m_registry = keep(wl_display_get_registry(m_display));
    wl_registry_add_listener(m_registry, &listener, this);

    m_readable.emplace(wl_display_get_fd(m_display), QSocketNotifier::Read);
    QObject::connect(&*m_readable, &QSocketNotifier::activated, [this] { readEvents(); });
    roundTrip();
}

WaylandConnection::~WaylandConnection() {
    m_readable.reset();
    std::ranges::for_each(m_objects, wl_proxy_destroy);
    if (m_display)
        wl_display_disconnect(m_display);
}

bool WaylandConnection::isOpen() const { return m_display && wl_display_get_error(m_display) == 0; }

bool WaylandConnection::offers(const char* interface) const { return m_globals.contains(interface); }

void WaylandConnection::roundTrip() {
    if (isOpen())
        wl_display_roundtrip(m_display);
}

void* WaylandConnection::bindGlobal(const wl_interface& interface) {
    const auto global = m_globals.constFind(interface.name);
    if (global == m_globals.cend())
        return nullptr;
    const uint32_t version = std::min(global->version, static_cast<uint32_t>(interface.version));
    return keep(wl_registry_bind(m_registry, global->name, &interface, version));
}

// `wl_display_dispatch` would block if a round trip had emptied the socket in the meantime.
void WaylandConnection::readEvents() {
    if (wl_display_prepare_read(m_display) == 0)
        wl_display_read_events(m_display);
    wl_display_dispatch_pending(m_display);
    wl_display_flush(m_display);
    m_readable->setEnabled(isOpen());
}

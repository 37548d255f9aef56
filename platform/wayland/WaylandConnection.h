#pragma once

#include <QByteArray>
#include <QHash>
#include <QSocketNotifier>

#include <optional>
#include <vector>

struct wl_display;
struct wl_interface;
struct wl_proxy;
struct wl_registry;

// A connection of our own to the compositor, whichever platform Qt draws on. Its events arrive in the event loop.
class WaylandConnection {
public:
    WaylandConnection();
    ~WaylandConnection();
    Q_DISABLE_COPY_MOVE(WaylandConnection)

    // False without a compositor, and once it has hung up.
    bool isOpen() const;

    bool offers(const char* interface) const;

    // Null when the compositor does not offer the interface. The object lives as long as the connection.
    template <class Object>
    Object* bind(const wl_interface& interface) {
        return static_cast<Object*>(bindGlobal(interface));
    }

    // Makes an object live as long as the connection.
    template <class Object>
    Object* keep(Object* object) {
        m_objects.push_back(reinterpret_cast<wl_proxy*>(object));
        return object;
    }

    // Sends what was asked so far, and waits for the events that answer it.
    void roundTrip();

private:
    struct Global {
        uint32_t name;
        uint32_t version;
    };

    void* bindGlobal(const wl_interface& interface);
    void readEvents();

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    QHash<QByteArray, Global> m_globals; // The first of each interface.
    std::vector<wl_proxy*> m_objects;
    std::optional<QSocketNotifier> m_readable;
};

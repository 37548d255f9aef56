#include "platform/wayland/WlrootsWindowSystem.h"

#include "platform/wayland/IdleWatch.h"
#include "platform/wayland/WaylandConnection.h"

#include <wlr-toplevels.h>

#include <algorithm>
#include <map>
#include <span>

// All that is known through one connection.
class WlrootsWindowSystem::Compositor {
public:
    explicit Compositor(ActivationDelay& activation) : m_activation(activation) {
        using Manager = zwlr_foreign_toplevel_manager_v1;
        static constexpr zwlr_foreign_toplevel_manager_v1_listener listener{
            .toplevel = [](void* self, Manager*, Handle* handle) { from(self).add(handle); },
            .finished = [](void* self, Manager*) { from(self).m_listsWindows = false; },
        };
        if (auto* manager = m_connection.bind<Manager>(zwlr_foreign_toplevel_manager_v1_interface)) {
            m_listsWindows = true;
            zwlr_foreign_toplevel_manager_v1_add_listener(manager, &listener, this);
            m_connection.roundTrip();
        }
    }

    ~Compositor() {
        for (const auto& [handle, window] : m_windows)
            zwlr_foreign_toplevel_handle_v1_destroy(handle);
    }

    Q_DISABLE_COPY_MOVE(Compositor)

    bool isUsable() const { return m_connection.isOpen() && m_listsWindows && m_idle.isSupported(); }
    Seconds idleSeconds() const { return m_idle.seconds(); }

    // A window that names no application, as LibreOffice's splash does for want of an app id, is left out as X11 leaves
    // out a window without a class: its time would be recorded under no name at all.
    std::optional<FrontWindow> front() const {
        if (m_activated.empty())
            return {};
        const FrontWindow& window = m_windows.at(m_activated.back()).shown;
        return window.appID.isEmpty() ? std::nullopt : std::optional(window);
    }

    std::vector<WindowOwner> applications() const {
        std::vector<WindowOwner> applications;
        for (const auto& [handle, window] : m_windows) {
            if (!window.shown.appID.isEmpty())
                applications.push_back(window.shown.owner());
        }
        return applications;
    }

    QStringList titles() const {
        QStringList titles;
        for (const auto& [handle, window] : m_windows) {
            if (!window.shown.appID.isEmpty())
                titles << window.shown.title;
        }
        return titles;
    }

private:
    using Handle = zwlr_foreign_toplevel_handle_v1;

    // A window's changes count together, once the compositor says that it is done with them.
    struct Window {
        FrontWindow shown;
        FrontWindow pending;
        bool pendingActive = false;
    };

    static Compositor& from(void* self) { return *static_cast<Compositor*>(self); }

    static bool hasActivated(const wl_array& states) {
        const std::span values(static_cast<const uint32_t*>(states.data), states.size / sizeof(uint32_t));
        return std::ranges::count(values, ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) > 0;
    }

    void add(Handle* added) {
        static constexpr zwlr_foreign_toplevel_handle_v1_listener listener{
            .title = [](void* self, Handle* handle,
                        const char* text) { from(self).m_windows[handle].pending.title = QString::fromUtf8(text); },
            .app_id = [](void* self, Handle* handle,
                         const char* text) { from(self).m_windows[handle].pending.appID = QString::fromUtf8(text); },
            .output_enter = [](auto...) {},
            .output_leave = [](auto...) {},
            .state = [](void* self, Handle* handle,
                        wl_array* states) { from(self).m_windows[handle].pendingActive = hasActivated(*states); },
            .done = [](void* self, Handle* handle) { from(self).commit(handle); },
            .closed = [](void* self, Handle* handle) { from(self).remove(handle); },
        };
        static quint64 lastID = 0;
        m_windows[added].pending.id = ++lastID;
        zwlr_foreign_toplevel_handle_v1_add_listener(added, &listener, this);
    }

    void commit(Handle* handle) {
        Window& window = m_windows[handle];
        window.shown = window.pending;
        setActive(handle, window.pendingActive);
    }

    void remove(Handle* handle) {
        setActive(handle, false);
        m_windows.erase(handle);
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
    }

    void setActive(Handle* handle, bool active) {
        if (active == (std::ranges::count(m_activated, handle) > 0))
            return;
        if (active)
            m_activated.push_back(handle);
        else
            std::erase(m_activated, handle);
        m_activation.start();
    }

    ActivationDelay& m_activation;
    WaylandConnection m_connection;
    IdleWatch m_idle{m_connection};
    bool m_listsWindows = false;
    std::map<Handle*, Window> m_windows;
    std::vector<Handle*> m_activated; // Each seat has one; the latest is last.
};

std::unique_ptr<WindowSystem> WlrootsWindowSystem::create() {
    auto windows = std::make_unique<WlrootsWindowSystem>();
    return windows->m_compositor->isUsable() ? std::move(windows) : nullptr;
}

WlrootsWindowSystem::WlrootsWindowSystem() : m_compositor(std::make_unique<Compositor>(m_activation)) {}

WlrootsWindowSystem::~WlrootsWindowSystem() = default;

bool WlrootsWindowSystem::isTrusted() { return compositor().isUsable(); }

std::optional<FrontWindow> WlrootsWindowSystem::frontWindow() {
    auto window = isTrusted() ? m_compositor->front() : std::nullopt;
    if (window) {
        readTitleFromX(*window);
        nameDialogByItsOwner(*window);
    }
    return window;
}

std::vector<WindowOwner> WlrootsWindowSystem::openApplications() { return compositor().applications(); }

std::optional<QStringList> WlrootsWindowSystem::openTitles() { return compositor().titles(); }

Seconds WlrootsWindowSystem::idleSeconds() { return compositor().idleSeconds(); }

// A compositor hangs up on a client that falls behind with its events, as a stopped process does.
WlrootsWindowSystem::Compositor& WlrootsWindowSystem::compositor() {
    if (!m_compositor->isUsable())
        m_compositor = std::make_unique<Compositor>(m_activation);
    return *m_compositor;
}

// The compositor passes on an Xwayland window's title only when X holds it in UTF-8, or in Latin-1 left undecoded:
// xterm's compound text never arrives, and a title that changes into it leaves the old one standing. X is first asked
// once a title is missing or undecoded, so that a compositor that starts Xwayland on demand seldom starts it for us.
void WlrootsWindowSystem::readTitleFromX(FrontWindow& window) {
    if (m_xwayland && !m_xwayland->isOpen()) {
        m_xwayland.reset();
        m_askedX = false;
    }
    if (!m_askedX && (window.title.isEmpty() || window.title.contains(QChar::ReplacementCharacter))) {
        m_askedX = true;
        m_xwayland = XwaylandWindows::open();
    }
    if (auto title = m_xwayland ? m_xwayland->activeTitle(window.appID) : std::nullopt)
        window.title = std::move(*title);
}

// An Xwayland program's dialog carries a class of its own, as Tk's "TkFDialog" and "Toplevel" do, and is recorded as
// the program whose window it belongs to, as on X11. sway is asked once a window, when it first comes to the front.
void WlrootsWindowSystem::nameDialogByItsOwner(FrontWindow& window) {
    constexpr std::size_t mostRemembered = 256;
    if (!m_sway)
        return;
    auto known = m_dialogOwners.find(window.id);
    if (known == m_dialogOwners.end()) {
        SwayTree::Focus focus = m_sway->focus(window.appID);
        if (!focus.isThat)
            return;
        if (m_dialogOwners.size() >= mostRemembered)
            m_dialogOwners.clear();
        known = m_dialogOwners.emplace(window.id, std::move(focus.owner)).first;
    }
    if (const auto& owner = known->second) {
        window.appID = owner->appID;
        window.hints = owner->hints;
    }
}

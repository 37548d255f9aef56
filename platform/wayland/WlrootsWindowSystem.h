#pragma once

#include "platform/ActivationDelay.h"
#include "platform/wayland/SwayTree.h"
#include "platform/x11/XwaylandWindows.h"

#include <map>
#include <memory>

// sway and its relatives, which list their windows to any client. They give no process ids and no input counts.
class WlrootsWindowSystem final : public WindowSystem {
public:
    // Nothing unless the compositor tells both its windows and the idle time.
    static std::unique_ptr<WindowSystem> create();

    WlrootsWindowSystem();
    ~WlrootsWindowSystem() override;

    bool isTrusted() override;
    std::optional<FrontWindow> frontWindow() override;
    std::vector<WindowOwner> openApplications() override;
    std::optional<QStringList> openTitles() override;
    Seconds idleSeconds() override;

private:
    class Compositor;

    Compositor& compositor();
    void readTitleFromX(FrontWindow& window);
    void nameDialogByItsOwner(FrontWindow& window);

    ActivationDelay m_activation{*this};
    std::unique_ptr<Compositor> m_compositor;
    std::unique_ptr<XwaylandWindows> m_xwayland;
    bool m_askedX = false;
    std::unique_ptr<SwayTree> m_sway = SwayTree::open();
    // By window: what it is a dialog of, if anything.
    std::map<quint64, std::optional<WindowOwner>> m_dialogOwners;
};

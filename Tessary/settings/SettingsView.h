#pragma once

#include "Tessary/settings/SettingsServices.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "core/records/base/RawValue.h"

#include <map>

// The content of the settings window. It opens on the tab that was used last. Every change takes effect at once.
class SettingsView : public ViewHost {
public:
    enum class Tab { general, look, tracking, sources, privacy };

    explicit SettingsView(const SettingsServices& services, QWidget* parent = nullptr);

    void select(Tab tab);

private:
    View body() override;
    QWidget* makePage(Tab tab);

    SettingsServices m_services;
    Tab m_tab = Tab::general;
    // Each is made when its tab is first shown, and then kept.
    std::map<Tab, QWidget*> m_pages;
};

template <>
inline constexpr auto rawValues<SettingsView::Tab> = std::array{"general", "look", "tracking", "sources", "privacy"};

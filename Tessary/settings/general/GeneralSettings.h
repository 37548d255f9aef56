#pragma once

#include "Tessary/settings/SettingsServices.h"
#include "Tessary/settings/general/LanguagePicker.h"
#include "Tessary/widgets/view/ViewHost.h"

// The General tab: opening at login, updates, the two notifications and the language.
class GeneralSettings : public ViewHost {
public:
    explicit GeneralSettings(const SettingsServices& services, QWidget* parent = nullptr);

private:
    View body() override;

    SettingsServices m_services;
    bool m_launchAtLogin;
    LanguagePicker m_language;
};

#pragma once

#include "Tessary/widgets/view/ViewHost.h"

struct SettingsServices;

// The first run: the sources, what was found and the look, one after the other and with no way back.
class OnboardingFlow : public ViewHost {
public:
    // `finish` is called by the last page's button.
    OnboardingFlow(const SettingsServices& services, const Action& finish, QWidget* parent = nullptr);

private:
    View body() override;
    void turnTo(QWidget* page);

    QWidget* m_page;
};

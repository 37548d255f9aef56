#pragma once

#include "Tessary/settings/sources/SourcesModel.h"
#include "Tessary/widgets/view/ViewHost.h"

// The first page: a welcome and the sources. Nothing has to be on before the person goes on.
class OnboardingView : public ViewHost {
public:
    OnboardingView(const SettingsServices& services, Action finish, QWidget* parent = nullptr);

private:
    View body() override;
    QString statusLine() const;

    SourcesModel m_model;
    Action m_finish;
};

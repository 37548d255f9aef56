#pragma once

#include "Tessary/settings/sources/SourcesModel.h"
#include "Tessary/widgets/view/ViewHost.h"

// The Sources tab: the sources, which other devices count, and what is sent to the phone.
class SourcesSettings : public ViewHost {
public:
    explicit SourcesSettings(const SettingsServices& services, QWidget* parent = nullptr);

private:
    View body() override;
    View devices();
    View phone() const;
    QString ago(Seconds moment) const;

    SourcesModel m_model;
};

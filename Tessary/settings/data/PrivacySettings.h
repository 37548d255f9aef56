#pragma once

#include "Tessary/settings/data/DataModel.h"
#include "Tessary/widgets/view/ViewHost.h"
#include "core/analytics/TessaryInfo.h"

#include <QTimer>

// The Privacy tab: what leaves this computer, and the person's hold on their records.
class PrivacySettings : public ViewHost {
public:
    explicit PrivacySettings(const SettingsServices& services, QWidget* parent = nullptr);

private:
    View body() override;
    View diagnostics();

    TessaryInfo m_info;
    DataModel m_data;
    // Says for a moment, beside the ID, that it was copied.
    QTimer m_copied;
};

#pragma once

#include "Tessary/shell/updates/UpdateController.h"
#include "core/records/base/Text.h"

#include <QTimer>

class WindowSystem;

// Decides when a downloaded update is installed: while the person is away and no window is open, or when they ask.
// Reports checks and completed updates as usage events.
class Updater : public QObject {
public:
    struct Services {
        PackageUpdates& packages;
        WindowSystem& windows;
        QSettings& settings;
        const Clock& clock;
        std::function<void()> relaunch;
    };

    // `version` is that of this run: "1.4 (12)".
    Updater(const Services& services, const QString& version);

    UpdateController& controller() { return m_controller; }

    // The version that the status menu offers.
    const OptionalText& pending() const { return m_pending; }
    // That menu entry: installs what is downloaded, else checks and shows what there is.
    void installPending();

    // Called every minute by the updater's own timer, while a download waits.
    void installIfAway();

private:
    void ready(const QString& version, const UpdateController::Install& install);
    UpdateController::Install takeInstall();

    WindowSystem& m_windows;
    const UpdatePreferences m_preferences;
    UpdateController m_controller;
    OptionalText m_pending;
    UpdateController::Install m_install;
    QTimer m_timer{this};
};

#pragma once

#include "Tessary/settings/UpdatePreferences.h"
#include "Tessary/shell/updates/UpdateDialogs.h"
#include "core/records/base/Clock.h"

#include <QObject>

// Runs update cycles, one at a time: check, then download or offer, then install. A scheduled cycle shows nothing and
// leaves the moment of installing to whoever listens.
class UpdateController : public QObject {
    Q_OBJECT

public:
    using Mode = PackageUpdates::Mode;
    using Install = std::function<void(Mode)>;

    UpdateController(PackageUpdates& packages, QSettings& settings, const Clock& clock);

    // The schedule: starts a cycle if automatic checks are on and the last check was a day ago.
    void checkIfDue();
    // The person asks, and is shown the outcome. A scheduled cycle that is under way becomes theirs.
    void checkForUpdates();

    bool isBusy() const { return m_phase != Phase::resting; }

signals:
    void foundUpdate();
    void foundNoUpdate();
    void failed(const QString& domain, int code);
    // The cycle stays open until the person has looked at this update, or a later check has replaced it.
    void needsAttention(const QString& version);
    void downloaded(const QString& version, const UpdateController::Install& install);
    // The new version is in place, and runs once the program is started again.
    void installed();
    void cycleFinished();

private:
    using Update = PackageUpdates::Update;
    using Error = PackageUpdates::Error;

    enum class Phase { resting, fetching, telling, installing };

    void check();
    void found(const Update& update);
    void foundNothing();
    void download(const Update& update);
    void offer(const Update& update);
    void install(const Update& update, Mode mode);
    void remind(const Update& update);
    void fail(const Error& error);
    void finishCycle();

    PackageUpdates& m_packages;
    QSettings& m_settings;
    const Clock& m_clock;
    const UpdatePreferences m_preferences;
    UpdateDialogs m_dialogs;
    Phase m_phase = Phase::resting;
    Mode m_mode = Mode::unattended;
};

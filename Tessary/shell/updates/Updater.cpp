#include "Tessary/shell/updates/Updater.h"

#include "core/analytics/Telemetry.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

using Mode = UpdateController::Mode;
using UpdateResult = TelemetryEvent::UpdateResult;

constexpr auto lastVersionKey = "lastVersion";
constexpr std::chrono::minutes awayTestInterval(1);
constexpr Seconds awayAfter = 600;

void reportCheck(UpdateResult result, const OptionalText& reason = {}) {
    Telemetry::shared().track(TelemetryEvent::updateCheck(result, reason));
}

void reportFailure(const QString& domain, int code) {
    if (const auto reason = TelemetryEvent::updateFailure(domain, code))
        reportCheck(UpdateResult::error, reason);
}

void noteVersion(QSettings& settings, const QString& version) {
    const QString last = settings.value(lastVersionKey, version).toString();
    if (last != version)
        Telemetry::shared().track(TelemetryEvent::updateDone(last));
    settings.setValue(lastVersionKey, version);
}

// Menus, tooltips and an embedded tray icon are windows too.
bool isOpenTitledWindow(const QWidget* window) {
    const bool isTitled = (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog) &&
                          !window->windowFlags().testFlag(Qt::FramelessWindowHint);
    return isTitled && window->isVisible() && !window->isMinimized();
}

} // namespace

Updater::Updater(const Services& services, const QString& version)
    : m_windows(services.windows), m_preferences(services.settings),
      m_controller(services.packages, services.settings, services.clock) {
    connect(&m_controller, &UpdateController::foundUpdate, this, [] { reportCheck(UpdateResult::found); });
    connect(&m_controller, &UpdateController::foundNoUpdate, this, [this] {
        reportCheck(UpdateResult::none);
        // A download that was waiting has been installed by the package manager, or withdrawn.
        takeInstall();
    });
    connect(&m_controller, &UpdateController::failed, this, reportFailure);
    connect(&m_controller, &UpdateController::needsAttention, this, [this](const QString& next) { m_pending = next; });
    connect(&m_controller, &UpdateController::downloaded, this, &Updater::ready);
    connect(&m_controller, &UpdateController::installed, this, services.relaunch);
    connect(&m_controller, &UpdateController::cycleFinished, this, [this] {
        if (!m_install)
            m_pending.reset();
    });
    connect(&m_timer, &QTimer::timeout, this, &Updater::installIfAway);
    noteVersion(services.settings, version);
}

void Updater::installPending() {
    if (m_install && !m_controller.isBusy())
        takeInstall()(Mode::interactive);
    else
        m_controller.checkForUpdates();
}

void Updater::installIfAway() {
    if (!m_install || m_controller.isBusy() || std::ranges::any_of(QApplication::topLevelWidgets(), isOpenTitledWindow))
        return;
    // The switch may have been turned off since the download, which then waits in the menu.
    if (m_preferences.autoUpdate() && m_windows.idleSeconds() >= awayAfter)
        takeInstall()(Mode::unattended);
}

void Updater::ready(const QString& version, const UpdateController::Install& install) {
    m_install = install;
    m_pending = version;
    m_timer.start(awayTestInterval);
}

UpdateController::Install Updater::takeInstall() {
    m_timer.stop();
    return std::exchange(m_install, {});
}

#include "Tessary/shell/updates/UpdateController.h"

#include <cmath>

namespace {

constexpr auto lastCheckKey = "lastUpdateCheck";
constexpr Seconds checkInterval = 24 * 3600;

} // namespace

UpdateController::UpdateController(PackageUpdates& packages, QSettings& settings, const Clock& clock)
    : m_packages(packages), m_settings(settings), m_clock(clock), m_preferences(settings) {}

void UpdateController::checkIfDue() {
    // A time far in the future was noted by a clock that was wrong.
    const bool isRecent = std::abs(m_clock.now() - m_settings.value(lastCheckKey).toDouble()) < checkInterval;
    if (isBusy() || isRecent || !m_preferences.checksAutomatically())
        return;
    m_mode = Mode::unattended;
    check();
}

void UpdateController::checkForUpdates() {
    if (m_phase == Phase::telling || m_phase == Phase::installing)
        return;
    m_mode = Mode::interactive;
    m_dialogs.showChecking();
    if (!isBusy())
        check();
}

void UpdateController::check() {
    m_phase = Phase::fetching;
    m_settings.setValue(lastCheckKey, m_clock.now());
    m_packages.check(m_mode, [this](const std::optional<Update>& update, const std::optional<Error>& error) {
        if (error)
            fail(*error);
        else if (update)
            found(*update);
        else
            foundNothing();
    });
}

void UpdateController::found(const Update& update) {
    emit foundUpdate();
    if (m_mode == Mode::interactive)
        offer(update);
    else if (m_preferences.downloadsAutomatically())
        download(update);
    else
        remind(update);
}

void UpdateController::foundNothing() {
    emit foundNoUpdate();
    m_phase = Phase::telling;
    if (m_mode == Mode::interactive)
        m_dialogs.tellUpToDate();
    finishCycle();
}

void UpdateController::download(const Update& update) {
    m_packages.download(update, [this, update](const std::optional<Error>& error) {
        if (error)
            return fail(*error);
        emit downloaded(update.version, [this, update](Mode mode) { install(update, mode); });
        if (m_mode == Mode::interactive)
            offer(update);
        else
            finishCycle();
    });
}

void UpdateController::offer(const Update& update) {
    m_phase = Phase::telling;
    if (m_dialogs.offer(update.version))
        install(update, Mode::interactive);
    else
        finishCycle();
}

void UpdateController::install(const Update& update, Mode mode) {
    m_phase = Phase::installing;
    m_mode = mode;
    if (mode == Mode::interactive)
        m_dialogs.showInstalling(update.version);
    m_packages.install(update, mode, [this, update](const std::optional<Error>& error) {
        m_dialogs.hideProgress();
        if (!error)
            emit installed();
        else if (m_mode == Mode::unattended && error->kind == Error::Kind::notAuthorized)
            remind(update); // This system wants a password, which only the person can give.
        else
            fail(*error);
    });
}

void UpdateController::remind(const Update& update) {
    m_phase = Phase::resting;
    emit needsAttention(update.version);
}

void UpdateController::fail(const Error& error) {
    // A copy that can never update itself would report the same thing every day.
    if (error.kind != Error::Kind::noService && error.kind != Error::Kind::notPackaged)
        emit failed(error.domain, error.code);
    m_phase = Phase::telling;
    if (m_mode == Mode::interactive)
        m_dialogs.tellFailure(error);
    finishCycle();
}

void UpdateController::finishCycle() {
    m_phase = Phase::resting;
    emit cycleFinished();
}

#include "Tessary/shell/updates/UpdateDialogs.h"

#include "Tessary/shell/windows/Panel.h"
#include "Tessary/shell/windows/Windows.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/panels/Alert.h"
#include "core/records/text/L.h"

namespace {

using Error = PackageUpdates::Error;

// A package manager can go on for pages.
constexpr qsizetype longestDetail = 400;

QString explanation(const Error& error) {
    if (error.kind == Error::Kind::noService)
        return L("Updates come through PackageKit, which this system doesn't have. Use your package manager instead.");
    if (error.kind == Error::Kind::notPackaged)
        return L("This copy wasn't installed as a package. Update it the way you installed it.");
    if (error.kind == Error::Kind::notAuthorized)
        return L("It needs an administrator's permission.");
    const QString detail = error.detail.trimmed();
    if (detail.isEmpty())
        return L("Try again later.");
    return detail.size() > longestDetail ? detail.left(longestDetail) + u'…' : detail;
}

} // namespace

UpdateDialogs::UpdateDialogs() = default;

UpdateDialogs::~UpdateDialogs() = default;

void UpdateDialogs::showChecking() { showProgress(L("Checking for updates…")); }

void UpdateDialogs::showInstalling(const QString& version) { showProgress(L("Installing Velmora %@…", version)); }

void UpdateDialogs::hideProgress() { m_progress.reset(); }

bool UpdateDialogs::offer(const QString& version) {
    hideProgress();
    const Alert alert{.message = L("Velmora %@ is available", version),
                      .detail = L("Your records and settings stay as they are."),
                      .buttons = {L("Install and Reopen"), L("Later")}};
    return alert.run().button == 0;
}

void UpdateDialogs::tellUpToDate() {
    hideProgress();
    Alert{.message = L("Velmora is up to date"),
          .detail = L("Your software sources offer no newer version."),
          .buttons = {L("OK")}}
        .run();
}

void UpdateDialogs::tellFailure(const Error& error) {
    hideProgress();
    if (error.kind != Error::Kind::cancelled)
        Alert{.message = L("Velmora can't be updated"), .detail = explanation(error), .buttons = {L("OK")}}.run();
}

void UpdateDialogs::showProgress(const QString& text) {
    auto* view = new ViewHost([text] {
        return Row{{.spacing = 12}, Spinner(Spinner::small), Text(text, {.size = 13}), Spacer{}}.width(280).padding(28);
    });
    m_progress = std::make_unique<Panel>(view, QString());
    Windows::bringToFront(*m_progress);
}

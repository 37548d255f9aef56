#include "Tessary/settings/general/GeneralSettings.h"

#include "Tessary/recording/Notifier.h"
#include "Tessary/settings/Pieces.h"
#include "Tessary/settings/UpdatePreferences.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/panels/Alert.h"
#include "core/records/text/L.h"
#include "platform/freedesktop/LoginItem.h"

GeneralSettings::GeneralSettings(const SettingsServices& services, QWidget* parent)
    : ViewHost(parent), m_services(services), m_launchAtLogin(LoginItem().isEnabled()), m_language(services.settings) {}

View GeneralSettings::body() {
    QSettings& settings = m_services.settings;
    const UpdatePreferences updates(settings);
    const auto setLaunchAtLogin = [this](bool on) {
        const LoginItem item;
        const bool written = item.setEnabled(on);
        m_launchAtLogin = item.isEnabled();
        if (!written) {
            refresh();
            // The records are not involved, so the usual words about the disk would send the person the wrong way.
            Alert{.message = L("The login item couldn't be changed"),
                  .detail = L("Velmora couldn't write its entry in the autostart folder, so nothing has changed. "
                              "Check that you can write to that folder, then try again."),
                  .buttons = {L("OK")}}
                .run();
        }
    };
    return Form({FormSection{
        {},
        FormToggle(L("Open Velmora when you log in"), m_launchAtLogin, setLaunchAtLogin),
        FormToggle(
            L("Keep Velmora up to date"), updates.autoUpdate(), [updates](bool on) { updates.setAutoUpdate(on); },
            L("New versions download in the background and install while you are away from your Mac.")),
        FormToggle(L("Yesterday in one line, each morning"), Notifier::morningOn(settings),
                   storing(settings, Notifier::morningKey),
                   L("The shape of yesterday in one sentence, once between 9 and 12. Nothing else.")),
        FormToggle(L("Last week in a few lines, each Monday"), Notifier::weekOn(settings),
                   storing(settings, Notifier::weekKey),
                   L("How last week's time by type compared with the week before.")),
        m_language.rows()}});
}

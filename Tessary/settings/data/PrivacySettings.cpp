#include "Tessary/settings/data/PrivacySettings.h"

#include "Tessary/settings/data/DataSection.h"
#include "Tessary/widgets/Kit.h"
#include "Tessary/widgets/panels/NotSavedAlert.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/analytics/Telemetry.h"
#include "core/records/text/L.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

using namespace std::chrono_literals;

namespace {

constexpr auto copiedShown = 4s;

} // namespace

PrivacySettings::PrivacySettings(const SettingsServices& services, QWidget* parent)
    : ViewHost(parent), m_info(Configuration::load(services.settings)), m_data(services) {
    connect(&m_data, &DataModel::changed, this, &ViewHost::refresh);
    connect(
        &m_data, &DataModel::deletionFailed, this, [] { showNotSavedAlert(L("Nothing was deleted")); },
        Qt::QueuedConnection);
    m_copied.setSingleShot(true);
    m_copied.setInterval(copiedShown);
    connect(&m_copied, &QTimer::timeout, this, &ViewHost::refresh);
}

View PrivacySettings::body() {
    const Text promise(L("Window titles and web addresses stay on this Mac. Sleep and heart data come from Velmora on "
                         "your iPhone, and your daily summary goes back to it, straight over your Wi-Fi. We can't see "
                         "either."),
                       {.lines = TextStyle::anyLines});
    const FormToggle statistics(L("Anonymous usage statistics"), Telemetry::enabled(), Telemetry::setEnabled,
                                L("Sends a random install ID, which parts of Velmora you open and whether sync worked. "
                                  "Never window titles, web addresses, app names, or any sleep or heart numbers."));
    return Form({FormSection{{}, promise.padding(0, 3)}, FormSection{{}, statistics}, diagnostics(),
                 DataSection(m_data, *this)});
}

View PrivacySettings::diagnostics() {
    const QString id = Telemetry::diagnosticID();
    const auto copy = [this, id] {
        QGuiApplication::clipboard()->setText(u"ID %1 · v%2"_s.arg(id, m_info.version()));
        m_copied.start();
        Accessibility::announce(L("Copied"));
    };
    const View copied = m_copied.isActive() ? Row{{.spacing = 4},
                                                  Symbol(u"checkmark"_s, {.size = 11, .color = Color::secondary}),
                                                  Text(L("Copied"), {.size = 12, .color = Color::secondary})}
                                            : View();
    const auto openPolicy = [this] { QDesktopServices::openUrl(m_info.privacy); };
    return FormSection{
        {},
        FormRow(L("Diagnostic ID"),
                Row{{.spacing = 8}, copied, LinkButton(id, copy, 13, true, L("Copy the diagnostic ID"))}),
        m_info.privacy.isEmpty() ? View() : LinkButton(L("Privacy Policy"), openPolicy)};
}

#include "Tessary/settings/BrowserConsent.h"

#include "Tessary/recording/Browser.h"
#include "core/analytics/Telemetry.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <QPointer>

std::vector<BrowserConsent::Entry> BrowserConsent::installed() const {
    const std::vector<AppIdentity> open = running();
    std::vector<Entry> entries;
    for (const QString& id : Browser::chromeFamily()) {
        if (const auto application = m_desktop.applications.find(id)) {
            const bool runs = std::ranges::find(open, id, &AppIdentity::bundleID) != open.end();
            entries.push_back({id, application->name, runs ? m_browser.permission(id) : std::nullopt});
        }
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::tie(entry.name, entry.id); });
    return entries;
}

bool BrowserConsent::anyAllowed() const {
    return std::ranges::any_of(running(),
                               [&](const AppIdentity& app) { return m_browser.permission(app.bundleID) == true; });
}

void BrowserConsent::request(const QString& id, QObject* context, const Done& done) const { ask({id}, context, done); }

void BrowserConsent::requestAny(QObject* context, const Done& done) const {
    QStringList ids;
    for (const AppIdentity& app : running())
        ids << app.bundleID;
    if (const std::vector<Entry> entries = ids.isEmpty() ? installed() : std::vector<Entry>(); !entries.empty())
        ids << entries.front().id;
    ask(ids, context, done);
}

QString BrowserConsent::noBrowserText() {
    return L("No supported browser found. Safari, Chrome, Edge, Arc, Brave, Vivaldi, Dia and ego work.");
}

std::vector<AppIdentity> BrowserConsent::running() const {
    std::vector<AppIdentity> apps = m_desktop.applications.running(m_desktop.windows);
    std::erase_if(apps, [](const AppIdentity& app) { return !Browser::chromeFamily().contains(app.bundleID); });
    std::ranges::sort(apps, {}, &AppIdentity::name);
    return apps;
}

void BrowserConsent::ask(const QStringList& ids, QObject* context, const Done& done) const {
    Telemetry::shared().track(TelemetryEvent::tracking(u"allow_browser"_s));
    if (ids.isEmpty())
        return done(noBrowserText());
    m_browser.allow(ids, [consent = *this, ids, context = QPointer(context), done](bool isOn) {
        const QString notice = isOn ? consent.takeNextStep(ids)
                                    : L("Velmora asks browsers through the desktop's accessibility service, which "
                                        "isn't running. Install at-spi2-core and log in again.");
        if (context)
            done(notice);
    });
}

// A browser looks for the accessibility bus only as it starts.
QString BrowserConsent::takeNextStep(const QStringList& ids) const {
    QStringList toReopen;
    for (const AppIdentity& app : running()) {
        if (ids.contains(app.bundleID))
            toReopen << app.name;
    }
    if (!toReopen.isEmpty())
        return L("Almost there. Quit %@ and open it again, and Velmora can tell which site is in front.",
                 Fmt::list(toReopen));
    return m_desktop.applications.launch(ids.first()) ? QString() : L("Open your browser to finish.");
}

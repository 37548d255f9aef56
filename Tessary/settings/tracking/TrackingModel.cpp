#include "Tessary/settings/tracking/TrackingModel.h"

#include "Tessary/recording/Pause.h"
#include "Tessary/widgets/view/Accessibility.h"
#include "core/analytics/Telemetry.h"
#include "core/records/base/Clock.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/text/L.h"
#include "platform/applications/BundleIdentifier.h"

TrackingModel::TrackingModel(const SettingsServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_consent(services.browser, services.desktop) {
    connect(&NotificationCenter::shared(), &NotificationCenter::VelmoraRulesChanged, this, &TrackingModel::reloadRules);
    refresh();
}

std::vector<TrackingModel::NamedSite> TrackingModel::namedList() const {
    std::vector<NamedSite> sites;
    for (const auto& [hash, label] : m_rules.namedSites)
        sites.push_back({hash, label});
    std::ranges::stable_sort(sites, {}, &NamedSite::label);
    return sites;
}

std::vector<AppIdentity> TrackingModel::runningApps() const {
    std::vector<AppIdentity> apps = m_services.desktop.applications.running(m_services.desktop.windows);
    std::erase_if(apps, [&](const AppIdentity& app) {
        return app.bundleID == BundleIdentifier::own() || m_rules.hiddenApps.contains(app.bundleID);
    });
    std::ranges::stable_sort(apps, {}, &AppIdentity::name);
    return apps;
}

QString TrackingModel::appName(const QString& bundleID) const {
    const auto application = m_services.desktop.applications.find(bundleID);
    return application ? application->name : bundleID;
}

void TrackingModel::refresh() {
    reloadRules();
    const auto before = std::exchange(m_browsers, m_consent.installed());
    for (const BrowserConsent::Entry& browser : m_browsers) {
        if (browser.allowed == true)
            m_notices.remove(browser.id);
    }
    if (m_browsers != before)
        emit changed();
}

void TrackingModel::pauseForAnHour() {
    Pause::pause(m_services.store, secondsPerHour, clock());
    tellPause();
}

void TrackingModel::pauseUntilTomorrow() {
    Pause::untilTomorrow(m_services.store, clock());
    tellPause();
}

void TrackingModel::resume() {
    Pause::resume(m_services.store);
    tellPause();
}

// The row's label and buttons change under the focus, which a screen reader does not read again by itself.
void TrackingModel::tellPause() {
    reloadRules();
    Accessibility::announce(m_isPaused ? Pause::untilText(m_rules.pausedUntil, clock()) : L("Recording"));
}

void TrackingModel::allow(const QString& browserID) {
    m_consent.request(browserID, this, [this, browserID](const QString& notice) {
        m_notices.insert(browserID, notice);
        refresh();
        emit changed();
    });
}

void TrackingModel::setKeepPages(bool keep) {
    save([keep](TrackingRules& rules) { rules.keepPages = keep; });
}

void TrackingModel::setKeepWindowTitles(bool keep) {
    save([keep](TrackingRules& rules) { rules.keepWindowTitles = keep; });
}

void TrackingModel::setPrivate(Sensitive::Kind kind, bool on) {
    if (on)
        save([kind](TrackingRules& rules) { rules.privateKinds.insert(kind); }, u"private_on"_s);
    else
        save([kind](TrackingRules& rules) { rules.privateKinds.erase(kind); }, u"private_off"_s);
}

void TrackingModel::setAutoLabel(const QString& label) {
    save([label](TrackingRules& rules) { rules.autoLabel = label; });
}

void TrackingModel::stopNaming(const QString& hash) {
    save([hash](TrackingRules& rules) { rules.namedSites.erase(hash); });
}

void TrackingModel::hideApp(const QString& bundleID) {
    if (m_rules.hiddenApps.contains(bundleID))
        return;
    const auto hide = [bundleID](TrackingRules& rules) {
        if (!rules.hiddenApps.contains(bundleID))
            rules.hiddenApps << bundleID;
    };
    save(hide, u"hide_app"_s);
    Accessibility::announce(L("%@ is hidden.", appName(bundleID)));
}

void TrackingModel::showApp(const QString& bundleID) {
    save([bundleID](TrackingRules& rules) { rules.hiddenApps.removeAll(bundleID); });
}

void TrackingModel::addSite() {
    const OptionalText site = TrackingRules::normalizeSite(newSite);
    if (!site || m_rules.hiddenSites.contains(*site))
        return;
    newSite.clear();
    const auto hide = [site = *site](TrackingRules& rules) {
        if (!rules.hiddenSites.contains(site))
            rules.hiddenSites << site;
    };
    save(hide, u"hide_site"_s);
    Accessibility::announce(L("%@ is hidden.", *site));
}

void TrackingModel::removeSite(const QString& site) {
    save([site](TrackingRules& rules) { rules.hiddenSites.removeAll(site); });
    Accessibility::announce(L("%@ is shown again.", site));
}

// Every edit can be made twice, so it does no harm that the oldest may be stored already.
void TrackingModel::reloadRules() {
    TrackingRules rules = TrackingRules::load(m_services.store);
    for (const RulesKeeper::Edit& edit : m_pending)
        edit(rules);
    const bool isPaused = rules.isPaused(clock().now());
    if (rules == m_rules && isPaused == m_isPaused)
        return;
    m_rules = std::move(rules);
    m_isPaused = isPaused;
    emit changed();
}

void TrackingModel::save(const RulesKeeper::Edit& edit, const QString& event) {
    m_pending.push_back(edit);
    reloadRules();
    m_services.rules.change(edit, this, [this, event](bool succeeded) {
        m_pending.pop_front();
        reloadRules();
        if (!succeeded)
            emit failed();
        else if (!event.isEmpty())
            Telemetry::shared().track(TelemetryEvent::tracking(event));
    });
}

#pragma once

#include "Tessary/settings/BrowserConsent.h"
#include "Tessary/settings/SettingsServices.h"
#include "core/records/privacy/RulesKeeper.h"
#include "core/records/privacy/TrackingRules.h"

#include <QHash>
#include <QObject>

#include <chrono>
#include <deque>

// The privacy rules as the Tracking tab edits them. An edit shows at once and is carried out in the background, on the
// rules as they are stored by then, so it never undoes a change made elsewhere. One that fails is taken back.
class TrackingModel : public QObject {
    Q_OBJECT

public:
    struct NamedSite {
        QString hash;
        QString label;
    };

    // How often a view that shows the model should refresh it.
    static constexpr std::chrono::milliseconds pollInterval{2000};

    explicit TrackingModel(const SettingsServices& services, QObject* parent = nullptr);

    const Clock& clock() const { return m_services.clock; }
    const TrackingRules& rules() const { return m_rules; }
    bool isPaused() const { return m_isPaused; }
    const std::vector<BrowserConsent::Entry>& browsers() const { return m_browsers; }
    // What the person still has to do after allow().
    QString notice(const QString& browserID) const { return m_notices.value(browserID); }
    // By name.
    std::vector<NamedSite> namedList() const;
    // Those that can still be hidden, by name.
    std::vector<AppIdentity> runningApps() const;
    QString appName(const QString& bundleID) const;

    // The text of the field for hiding a site.
    QString newSite;

    void refresh();

    void pauseForAnHour();
    void pauseUntilTomorrow();
    void resume();
    void allow(const QString& browserID);

    void setKeepPages(bool keep);
    void setKeepWindowTitles(bool keep);
    void setPrivate(Sensitive::Kind kind, bool on);
    void setAutoLabel(const QString& label);
    void stopNaming(const QString& hash);
    void hideApp(const QString& bundleID);
    void showApp(const QString& bundleID);
    void addSite();
    void removeSite(const QString& site);

signals:
    void changed();
    // An edit could not be saved or applied. The rules and the records are as they were.
    void failed();

private:
    void reloadRules();
    void tellPause();
    void save(const RulesKeeper::Edit& edit, const QString& event = {});

    SettingsServices m_services;
    BrowserConsent m_consent;
    TrackingRules m_rules;
    bool m_isPaused = false;
    // Handed to the keeper and not yet carried out, oldest first.
    std::deque<RulesKeeper::Edit> m_pending;
    std::vector<BrowserConsent::Entry> m_browsers;
    QHash<QString, QString> m_notices;
};

#pragma once

#include "platform/Applications.h"
#include "platform/Desktop.h"

#include <functional>

class Browser;
class QObject;

// Which of the supported browsers tell their front tab, and the way to make them. Nothing here waits for the person or
// for a browser to start.
class BrowserConsent {
public:
    struct Entry {
        QString id;
        QString name;
        // Absent while the browser does not run or has not been asked.
        std::optional<bool> allowed;

        bool operator==(const Entry&) const = default;
    };

    // Gets what the person has to know or do next, which may be nothing.
    using Done = std::function<void(const QString& notice)>;

    BrowserConsent(Browser& browser, const Desktop& desktop) : m_browser(browser), m_desktop(desktop) {}

    // By name.
    std::vector<Entry> installed() const;
    bool anyAllowed() const;

    // Starts the browser if it does not run. `done` is not called once `context` is gone.
    void request(const QString& id, QObject* context, const Done& done) const;
    // The same for all that run, or else for the first that is installed.
    void requestAny(QObject* context, const Done& done) const;

    static QString noBrowserText();

private:
    std::vector<AppIdentity> running() const;
    void ask(const QStringList& ids, QObject* context, const Done& done) const;
    QString takeNextStep(const QStringList& ids) const;

    Browser& m_browser;
    Desktop m_desktop;
};

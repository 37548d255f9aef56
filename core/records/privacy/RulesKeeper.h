#pragma once

#include "core/records/base/NotificationCenter.h"
#include "core/records/base/Worker.h"
#include "core/records/privacy/TrackingRules.h"

#include <QTimer>

// Changes the privacy rules and keeps the stored records true to them. A pass over years of records takes seconds, so
// it runs in the background, on a connection of its own, one request after another.
class RulesKeeper {
public:
    using Edit = std::function<void(TrackingRules&)>;
    using Done = std::function<void(bool succeeded)>;

    RulesKeeper(QString storeFolder, NotificationCenter& center);

    // Edits the rules as they are stored at that moment, saves them and rewrites the records, all or nothing. On
    // success VelmoraRulesChanged is posted. `done` is called on the main thread unless `context` is gone by then. The
    // edit runs on another thread: it captures values and touches nothing but the rules, and may be made twice.
    void change(Edit edit, QObject* context = nullptr, Done done = {});

    // Applies the stored rules to the records, as at launch. VelmoraDataChanged is posted if any record changed.
    void enforce();

    // Whether every request so far has been carried out to its end.
    bool isIdle() const { return m_pending == 0; }

private:
    // The changes whose outcome has not been heard yet. Somebody who hides a site and quits at once still expects it
    // hidden, so they are made at the end, once the worker has stopped.
    struct Unconfirmed {
        const QString& folder;
        std::deque<Edit> edits;
        ~Unconfirmed();
    };

    void sweep(std::optional<qint64> afterID);

    QString m_folder;
    NotificationCenter& m_center;
    int m_pending = 0;
    QTimer m_retry;
    Unconfirmed m_unconfirmed{m_folder, {}};
    Worker m_worker;
};

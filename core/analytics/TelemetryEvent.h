#pragma once

#include "core/records/base/RawValue.h"

#include <QHash>
#include <QVariantMap>

// One anonymous usage event. Every value it carries is a bucket, a word from a fixed list, a Boolean or a small number;
// a text that is not on its list becomes "other", so no name, site, title or exact count can leave through one.
struct TelemetryEvent {
    enum class WindowFrom { menu, notification, firstRun, reopen };
    enum class SyncResult { ok, empty, fail };
    enum class SyncError { network, account, other };
    enum class HistoryResult { ok, noAccess, missing };
    enum class UpdateResult { found, none, error };

    struct Health {
        int installDays = 0;
        int historyDays = 0;
        double hoursYesterday = 0;
        // Which sources deliver.
        bool iphone = false;
        bool health = false;
        bool disk = false;
        bool websites = false;

        bool operator==(const Health&) const = default;
    };

    QString name;
    QVariantMap properties;

    static TelemetryEvent windowOpen(WindowFrom from);
    static TelemetryEvent drawerOpen(const QString& metric);
    static TelemetryEvent weekToggle(bool lastWeek);
    static TelemetryEvent tabOpen(const QString& tab);
    static TelemetryEvent tracking(const QString& what);
    static TelemetryEvent morningLine(bool hasBody);
    static TelemetryEvent bodySync(SyncResult result, int days, std::optional<SyncError> why = {});
    static TelemetryEvent historyImport(HistoryResult result, int days);
    static TelemetryEvent findingsShown(int count);
    static TelemetryEvent onboarding(bool done);
    static TelemetryEvent firstValue(int days, int uncategorizedPct);
    static TelemetryEvent typeChanged(const QString& kind);
    static TelemetryEvent typeFilter(const QString& type);
    static TelemetryEvent skin(const QString& look, bool preview);
    static TelemetryEvent appActive(const Health& health);
    static TelemetryEvent uncleanExit(const QString& reason);
    static TelemetryEvent updateCheck(UpdateResult result, const OptionalText& reason = {});
    static TelemetryEvent updateDone(const QString& from);
    static TelemetryEvent appOpen();
    static TelemetryEvent weekLetter();
    static TelemetryEvent settingsOpen();
    static TelemetryEvent aboutOpen();
    static TelemetryEvent menuOpen();

    // The keys that each event may send, by its name. An event without an entry sends none.
    static const QHash<QString, QStringList>& allowedKeys();

    // The domain of the codes in PackageKit's "ErrorCode" signal, and that of Qt's network errors.
    static inline const QString packageKitDomain = u"org.freedesktop.PackageKit"_s;
    static inline const QString networkDomain = u"QNetworkReply"_s;
    // The reason for updateCheck(); absent when the error is no failure and no event is due.
    static OptionalText updateFailure(const QString& domain, int code);

    bool operator==(const TelemetryEvent&) const = default;
};

template <>
inline constexpr auto rawValues<TelemetryEvent::WindowFrom> = std::array{"menu", "notification", "first_run", "reopen"};
template <>
inline constexpr auto rawValues<TelemetryEvent::SyncResult> = std::array{"ok", "empty", "fail"};
template <>
inline constexpr auto rawValues<TelemetryEvent::SyncError> = std::array{"network", "account", "other"};
template <>
inline constexpr auto rawValues<TelemetryEvent::HistoryResult> = std::array{"ok", "no_access", "missing"};
template <>
inline constexpr auto rawValues<TelemetryEvent::UpdateResult> = std::array{"found", "none", "error"};

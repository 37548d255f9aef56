#include "core/analytics/TelemetryEvent.h"

#include "core/looks/Skin.h"
#include "core/records/classification/SiteTag.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr std::array metrics{"deep", "switches", "asleep", "hrv", "distraction", "active"};
constexpr std::array tabs{"today", "patterns", "journal",  "day",     "month",
                          "apps",  "websites", "timeline", "devices", "stretch"};
constexpr std::array trackingChanges{"pause",       "resume",     "hide_app",      "hide_site",
                                     "export",      "delete_all", "allow_browser", "private_on",
                                     "private_off", "import",     "site_tag",      "time_only"};
constexpr std::array exitReasons{"crash", "reboot"};
constexpr std::array updateReasons{"network", "location", "feed", "signature", "install"};
constexpr int mostFindingsTold = 3;

QString oneOf(const QString& text, const auto& words) {
    const bool listed = std::ranges::any_of(words, [&](const char* word) { return text == QLatin1StringView(word); });
    return listed ? text : u"other"_s;
}

QString daysBucket(int days) {
    if (days == 0)
        return u"0"_s;
    if (days <= 6)
        return u"1-6"_s;
    return days < 15 ? u"7-14"_s : u"15+"_s;
}

QString ageBucket(int days) {
    if (days <= 0)
        return u"0"_s;
    if (days <= 6)
        return u"1-6"_s;
    if (days <= 29)
        return u"7-29"_s;
    return days <= 89 ? u"30-89"_s : u"90+"_s;
}

QString hoursBucket(double hours) {
    if (!(hours > 0))
        return u"none"_s;
    if (hours < 1)
        return u"under_1h"_s;
    return hours < 4 ? u"1-4h"_s : u"4h+"_s;
}

} // namespace

TelemetryEvent TelemetryEvent::windowOpen(WindowFrom from) { return {"window_open", {{"from", rawValue(from)}}}; }

TelemetryEvent TelemetryEvent::drawerOpen(const QString& metric) {
    return {"drawer_open", {{"metric", oneOf(metric, metrics)}}};
}

TelemetryEvent TelemetryEvent::weekToggle(bool lastWeek) {
    return {"week_toggle", {{"week", lastWeek ? "last" : "this"}}};
}

TelemetryEvent TelemetryEvent::tabOpen(const QString& tab) {
    return {"tab_open", {{"tab", oneOf(tab.toLower(), tabs)}}};
}

TelemetryEvent TelemetryEvent::tracking(const QString& what) {
    return {"tracking_change", {{"what", oneOf(what, trackingChanges)}}};
}

TelemetryEvent TelemetryEvent::morningLine(bool hasBody) { return {"morning_line", {{"has_body", hasBody}}}; }

TelemetryEvent TelemetryEvent::bodySync(SyncResult result, int days, std::optional<SyncError> why) {
    return {"body_sync",
            {{"result", rawValue(result)}, {"days_bucket", daysBucket(days)}, {"why", why ? rawValue(*why) : "none"}}};
}

TelemetryEvent TelemetryEvent::historyImport(HistoryResult result, int days) {
    return {"history_import", {{"result", rawValue(result)}, {"days_bucket", daysBucket(days)}}};
}

TelemetryEvent TelemetryEvent::findingsShown(int count) {
    return {"findings_shown", {{"count", std::min(count, mostFindingsTold)}}};
}

TelemetryEvent TelemetryEvent::onboarding(bool done) { return {"onboarding", {{"stage", done ? "done" : "shown"}}}; }

TelemetryEvent TelemetryEvent::firstValue(int days, int uncategorizedPct) {
    return {"first_value_seen",
            {{"days_bucket", daysBucket(days)}, {"uncategorized_pct", std::min(uncategorizedPct / 10 * 10, 100)}}};
}

TelemetryEvent TelemetryEvent::typeChanged(const QString& kind) {
    return {"type_changed", {{"kind", kind == "site" ? "site" : "app"}}};
}

TelemetryEvent TelemetryEvent::typeFilter(const QString& type) {
    return {"type_filter", {{"type", oneOf(type, rawValues<SiteTag>)}}};
}

TelemetryEvent TelemetryEvent::skin(const QString& look, bool preview) {
    return {"skin_change", {{"skin", Skin::fromRawValue(look) ? look : "other"}, {"how", preview ? "preview" : "use"}}};
}

TelemetryEvent TelemetryEvent::appActive(const Health& health) {
    return {"app_active",
            {{"install_age", ageBucket(health.installDays)},
             {"history", ageBucket(health.historyDays)},
             {"recorded", hoursBucket(health.hoursYesterday)},
             {"iphone", health.iphone},
             {"health", health.health},
             {"disk", health.disk},
             {"websites", health.websites}}};
}

TelemetryEvent TelemetryEvent::uncleanExit(const QString& reason) {
    return {"unclean_exit", {{"reason", oneOf(reason, exitReasons)}}};
}

TelemetryEvent TelemetryEvent::updateCheck(UpdateResult result, const OptionalText& reason) {
    return {"update_check",
            {{"result", rawValue(result)}, {"reason", reason ? oneOf(*reason, updateReasons) : "none"}}};
}

TelemetryEvent TelemetryEvent::updateDone(const QString& from) {
    static const QRegularExpression version(uR"(\A\d{1,3}(\.\d{1,3}){1,2} \(\d{1,5}\)\z)"_s);
    return {"update_done", {{"from_version", version.match(from).hasMatch() ? from : "other"}}};
}

TelemetryEvent TelemetryEvent::appOpen() { return {"app_open"}; }
TelemetryEvent TelemetryEvent::weekLetter() { return {"week_letter"}; }
TelemetryEvent TelemetryEvent::settingsOpen() { return {"settings_open"}; }
TelemetryEvent TelemetryEvent::aboutOpen() { return {"about_open"}; }
TelemetryEvent TelemetryEvent::menuOpen() { return {"menu_open"}; }

const QHash<QString, QStringList>& TelemetryEvent::allowedKeys() {
    static const QHash<QString, QStringList> keys{
        {"window_open", {"from"}},
        {"drawer_open", {"metric"}},
        {"week_toggle", {"week"}},
        {"tab_open", {"tab"}},
        {"tracking_change", {"what"}},
        {"morning_line", {"has_body"}},
        {"body_sync", {"result", "days_bucket", "why"}},
        {"history_import", {"result", "days_bucket"}},
        {"findings_shown", {"count"}},
        {"onboarding", {"stage"}},
        {"first_value_seen", {"days_bucket", "uncategorized_pct"}},
        {"type_changed", {"kind"}},
        {"type_filter", {"type"}},
        {"skin_change", {"skin", "how"}},
        {"app_active", {"install_age", "history", "recorded", "iphone", "health", "disk", "websites"}},
        {"unclean_exit", {"reason"}},
        {"update_check", {"result", "reason"}},
        {"update_done", {"from_version"}},
    };
    return keys;
}

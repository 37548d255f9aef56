#include "core/analytics/Telemetry.h"

#include "core/records/base/Calendar.h"
#include "core/records/base/Paths.h"

#include <QSettings>
#include <QUuid>

namespace {

constexpr qsizetype diagnosticLength = 8;

QSettings defaults() { return {Paths::analyticsSettingsFile(), QSettings::IniFormat}; }

} // namespace

Telemetry& Telemetry::shared() {
    static Telemetry telemetry;
    return telemetry;
}

void Telemetry::track(const TelemetryEvent& event) const {
    if (!m_sink.with([](const std::shared_ptr<TelemetrySink>& sink) { return sink != nullptr; }) || !enabled())
        return;
    const QStringList allowed = TelemetryEvent::allowedKeys().value(event.name);
    QVariantMap properties = event.properties;
    properties.removeIf([&](const QVariantMap::iterator& entry) { return !allowed.contains(entry.key()); });
    if (defaults().value("telemetryInternal").toBool())
        properties.insert("internal", true);
    // Sent under the lock, so that no other thread ever holds the sink: it ends on the thread that replaces it, which
    // is the one whose network objects it holds.
    m_sink.with([&](const std::shared_ptr<TelemetrySink>& sink) {
        if (sink)
            sink->send(event.name, properties);
    });
}

bool Telemetry::enabled() { return defaults().value(enabledKey, true).toBool(); }

void Telemetry::setEnabled(bool enabled) { defaults().setValue(enabledKey, enabled); }

QString Telemetry::installID() {
    static std::mutex making;
    const std::lock_guard lock(making);
    QSettings settings = defaults();
    if (!settings.contains("installId"))
        settings.setValue("installId", QUuid::createUuid().toString(QUuid::WithoutBraces));
    return settings.value("installId").toString();
}

QString Telemetry::diagnosticID() { return installID().left(diagnosticLength); }

bool Telemetry::firstToday(const QString& key, Seconds now, const Calendar& calendar) {
    const QString today = calendar.date(now).toString(u"yyyy-M-d");
    QSettings settings = defaults();
    if (settings.value("once." + key).toString() == today)
        return false;
    settings.setValue("once." + key, today);
    return true;
}

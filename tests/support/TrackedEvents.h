#pragma once

#include "core/analytics/Telemetry.h"

#include <ostream>
#include <utility>
#include <vector>

// Collects the usage events that are tracked while it exists.
class TrackedEvents {
public:
    TrackedEvents() { Telemetry::shared().setSink(m_sink); }
    ~TrackedEvents() { Telemetry::shared().setSink(nullptr); }
    Q_DISABLE_COPY_MOVE(TrackedEvents)

    std::vector<TelemetryEvent> all() const { return m_sink->events.get(); }
    // Those since the last call.
    std::vector<TelemetryEvent> take() {
        return m_sink->events.with([](auto& events) { return std::exchange(events, {}); });
    }

private:
    struct Sink final : TelemetrySink {
        Guarded<std::vector<TelemetryEvent>> events;

        void send(const QString& event, const QVariantMap& properties) override {
            events.with([&](auto& list) { list.push_back({event, properties}); });
        }
    };

    std::shared_ptr<Sink> m_sink = std::make_shared<Sink>();
};

inline void PrintTo(const TelemetryEvent& event, std::ostream* out) {
    *out << event.name.toStdString();
    for (const auto& [key, value] : event.properties.asKeyValueRange())
        *out << ' ' << key.toStdString() << '=' << value.toString().toStdString();
}

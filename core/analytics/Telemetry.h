#pragma once

#include "core/analytics/TelemetryEvent.h"
#include "core/records/base/Guarded.h"
#include "core/records/base/Numbers.h"

#include <memory>

class Calendar;

// What carries usage events away. Called on whichever thread tracked the event.
class TelemetrySink {
public:
    virtual ~TelemetrySink() = default;

    virtual void send(const QString& event, const QVariantMap& properties) = 0;
};

// The one door through which usage events leave. Its settings are in a file of their own. Usable on any thread.
class Telemetry {
public:
    static Telemetry& shared();

    // Without a sink, events are dropped.
    void setSink(std::shared_ptr<TelemetrySink> sink) { m_sink.set(std::move(sink)); }

    void track(const TelemetryEvent& event) const;

    // The person's switch; on unless they turned it off.
    static inline const QString enabledKey = u"analyticsEnabled"_s;
    static bool enabled();
    static void setEnabled(bool enabled);

    // Random, made on first use and never changed.
    static QString installID();
    // Its beginning, for the person to quote.
    static QString diagnosticID();

    // True once per calendar day and key.
    static bool firstToday(const QString& key, Seconds now, const Calendar& calendar);

private:
    mutable Guarded<std::shared_ptr<TelemetrySink>> m_sink;
};

#pragma once

#include "core/analytics/Telemetry.h"

#include <QObject>

#include <chrono>
#include <vector>

class Clock;
class QNetworkRequest;

// Posts each event at once, as a batch of one. An event that gets no response at all is tried again after each of the
// delays and then dropped; nothing is kept on disk.
class PostHogSink final : public TelemetrySink {
public:
    using Delays = std::vector<std::chrono::milliseconds>;
    static inline const Delays usualDelays{std::chrono::seconds(60), std::chrono::seconds(300),
                                           std::chrono::seconds(900)};

    // `host` is a base address without a trailing slash. Requests run on the thread that makes the sink.
    PostHogSink(QString host, QString apiKey, QString appVersion, const Clock& clock, Delays retries = usualDelays);

    void send(const QString& event, const QVariantMap& properties) override;

private:
    QByteArray batch(const QString& event, QVariantMap properties) const;
    void post(const QNetworkRequest& request, const QByteArray& body, std::size_t attempt);

    const QString m_host;
    const QString m_apiKey;
    const QString m_appVersion;
    const Clock& m_clock;
    const Delays m_retries;
    QObject m_requests;
};

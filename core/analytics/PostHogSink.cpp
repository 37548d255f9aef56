#include "core/analytics/PostHogSink.h"

#include "core/records/base/Clock.h"
#include "core/records/base/Json.h"
#include "core/records/text/Language.h"

#include <QDateTime>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSysInfo>
#include <QTimer>

namespace {

constexpr int timeoutMs = 15'000;

// The body of one try, which can be read only once. When a connection closes before the answer, Qt sends the request
// again by itself; but a service may have taken the event and then dropped the connection, and it would count the event
// twice. Unable to read the body again, Qt gives up on the try instead, and the sink's own retries take over.
class BodyReadOnce final : public QIODevice {
public:
    explicit BodyReadOnce(QByteArray bytes) : m_bytes(std::move(bytes)) { open(QIODevice::ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 size) override {
        const qint64 count = std::min(size, m_bytes.size() - m_read);
        if (count <= 0)
            return -1;
        std::copy_n(m_bytes.constData() + m_read, count, data);
        m_read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const QByteArray m_bytes;
    qint64 m_read = 0;
};

QString majorSystemVersion() {
    // A rolling distribution has no version of its own.
    const QString release = QSysInfo::productVersion().section(u'.', 0, 0);
    return release.toInt() > 0 ? release : QSysInfo::kernelVersion().section(u'.', 0, 0);
}

} // namespace

PostHogSink::PostHogSink(QString host, QString apiKey, QString appVersion, const Clock& clock, Delays retries)
    : m_host(std::move(host)), m_apiKey(std::move(apiKey)), m_appVersion(std::move(appVersion)), m_clock(clock),
      m_retries(std::move(retries)) {}

void PostHogSink::send(const QString& event, const QVariantMap& properties) {
    const QUrl address(m_host + "/batch/", QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty())
        return;
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setTransferTimeout(timeoutMs);
    QMetaObject::invokeMethod(
        &m_requests, [this, request, body = batch(event, properties)] { post(request, body, 0); },
        Qt::QueuedConnection);
}

QByteArray PostHogSink::batch(const QString& event, QVariantMap properties) const {
    properties.insert({{"$lib", "velmora-macos"},
                       {"$lib_version", m_appVersion},
                       {"app_version", m_appVersion},
                       {"site", "velmora_app"},
                       {"os", majorSystemVersion()},
                       {"lang", Language::current()},
                       {"$process_person_profile", false},
                       {"$geoip_disable", true}});
    const auto now = utcDateTime(floored<qint64>(m_clock.now()));
    const QJsonObject entry{{"event", event},
                            {"distinct_id", Telemetry::installID()},
                            {"properties", QJsonObject::fromVariantMap(properties)},
                            {"timestamp", now.toString(Qt::ISODate)}};
    return Json::compact(QJsonObject{{"api_key", m_apiKey}, {"batch", QJsonArray{entry}}});
}

void PostHogSink::post(const QNetworkRequest& request, const QByteArray& body, std::size_t attempt) {
    // Events are rare, and a manager keeps a thread for as long as it lives.
    auto* network = new QNetworkAccessManager(&m_requests);
    QNetworkRequest once = request;
    once.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Else Qt would keep a copy of the body, from which it can send it again.
    once.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* device = new BodyReadOnce(body);
    device->setParent(network->post(once, device));
    QObject::connect(network, &QNetworkAccessManager::finished, &m_requests, [=, this](QNetworkReply* reply) {
        network->deleteLater();
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (!answered && attempt < m_retries.size())
            QTimer::singleShot(m_retries[attempt], &m_requests, [=, this] { post(request, body, attempt + 1); });
    });
}

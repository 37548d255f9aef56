#include "core/link/PhoneRole.h"

#include "core/link/Failure.h"
#include "core/link/network/Connection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPromise>

using namespace std::chrono_literals;

namespace DeviceLink {
namespace {

constexpr auto pollInterval = 200ms;
// How long the other computers get to show once the first one has.
constexpr auto settleTime = 800ms;

// Deletes itself when it is over.
class Search : public QTimer {
public:
    Search(ServiceDiscovery& discovery, const Key& key, std::chrono::milliseconds limit)
        : QTimer(QCoreApplication::instance()), m_browser(discovery.browse(service)), m_prefix(key.tag() + u'-'),
          m_deadline(limit) {
        m_promise.start();
        callOnTimeout(this, &Search::poll);
        start(limit > 0ms ? pollInterval : 0ms);
    }

    QFuture<std::vector<ServiceEndpoint>> future() const { return m_promise.future(); }

private:
    void poll() {
        std::vector<ServiceEndpoint> found = m_browser->services();
        std::erase_if(found, [this](const ServiceEndpoint& other) { return !other.name.startsWith(m_prefix); });
        if (!found.empty() && m_settled.isForever())
            m_settled.setRemainingTime(settleTime);
        if (m_promise.isCanceled() || m_deadline.hasExpired() || (!found.empty() && m_settled.hasExpired()))
            finish(std::move(found));
    }

    void finish(std::vector<ServiceEndpoint> found) {
        const Failure failure = m_browser->refused() ? Failure::localNetworkOff : Failure::notFound;
        stop();
        m_browser.reset();
        if (found.empty())
            m_promise.setException(std::make_exception_ptr(Error(failure)));
        else
            m_promise.addResult(std::move(found));
        m_promise.finish();
        deleteLater();
    }

    std::unique_ptr<ServiceBrowser> m_browser;
    QString m_prefix;
    QDeadlineTimer m_deadline;
    QDeadlineTimer m_settled = QDeadlineTimer::Forever;
    QPromise<std::vector<ServiceEndpoint>> m_promise;
};

// Deletes itself when it is over; that closing is what the computer waits for.
class Delivery : public Connection {
public:
    explicit Delivery(const Key& key) : Connection(key, QCoreApplication::instance()) {
        m_promise.start();
        connect(this, &Connection::failed, this, [this](const std::exception_ptr& error) {
            m_promise.setException(error);
            finish();
        });
    }

    QFuture<MacPacket> deliver(const PhonePacket& packet) {
        if (const auto json = packet.encode())
            send(*json, [this] { receive(std::bind_front(&Delivery::takeReply, this)); });
        else
            fail(CodingError("The packet cannot be written"));
        return m_promise.future();
    }

private:
    void takeReply(const QByteArray& json) {
        auto reply = MacPacket::decode(json);
        if (!reply)
            return fail(CodingError("The reply cannot be read"));
        m_promise.addResult(std::move(*reply));
        finish();
    }

    void finish() {
        m_promise.finish();
        deleteLater();
    }

    QPromise<MacPacket> m_promise;
};

} // namespace

QFuture<std::vector<ServiceEndpoint>> find(ServiceDiscovery& discovery, const Key& key,
                                           std::chrono::milliseconds limit) {
    return (new Search(discovery, key, limit))->future();
}

QFuture<MacPacket> exchange(const ServiceEndpoint& endpoint, const Key& key, const PhonePacket& packet,
                            std::chrono::milliseconds watchdog) {
    auto* delivery = new Delivery(key);
    delivery->limited(watchdog);
    delivery->open(endpoint);
    return delivery->deliver(packet);
}

} // namespace DeviceLink

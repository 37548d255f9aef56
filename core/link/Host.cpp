#include "core/link/Host.h"

#include "core/link/Failure.h"
#include "core/link/LinkLog.h"
#include "core/link/network/Connection.h"
#include "core/link/network/ServiceDiscovery.h"
#include "core/records/base/Worker.h"

#include <QHash>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace DeviceLink {
namespace {

void logFailure(const char* error) { qCWarning(linkLog, "Velmora link: %s", error); }

} // namespace

// Anyone on the network can open connections that never prove the key, a thousand a second if they like. The log
// tells of the first, and of the next only once a phone has got through again.
class Strangers {
public:
    void turnedAway(const char* reason) {
        if (!std::exchange(m_told, true))
            logFailure(reason);
    }
    void phoneGotThrough() { m_told = false; }

private:
    bool m_told = false;
};

namespace {

// One accepted connection, from the phone's packet to the phone's closing. Deletes itself.
class Exchange : public Connection {
public:
    Exchange(const Key& key, Host::Reply reply, std::shared_ptr<Strangers> strangers,
             std::chrono::milliseconds handshake, const QHostAddress& peer, QObject* parent)
        : Connection(key, parent), m_reply(std::move(reply)), m_strangers(std::move(strangers)), m_peer(peer) {
        connect(this, &Connection::failed, this, &Exchange::end);
        connect(this, &Connection::secured, this, [this] {
            m_secured = true;
            m_strangers->phoneGotThrough();
        });
        QTimer::singleShot(handshake, this, [this] {
            if (!m_secured)
                fail(NetworkError(u"The handshake took too long"_s));
        });
        receive([this](const QByteArray& json) {
            m_coder.run([json] { return PhonePacket::decode(json); }, std::bind_front(&Exchange::serve, this));
        });
    }

    bool hasProvedTheKey() const { return m_secured; }
    bool hasEnded() const { return m_ended; }
    const QHostAddress& peer() const { return m_peer; }

    void makeWay() { fail(NetworkError(u"Made way for a newer connection"_s)); }

private:
    void serve(std::optional<PhonePacket> packet) {
        if (!packet)
            return fail(CodingError("The phone's packet cannot be read"));
        m_reply(std::move(*packet), [self = QPointer(this)](MacPacket reply) {
            if (self)
                self->answer(std::move(reply));
        });
    }

    void answer(MacPacket reply) {
        m_coder.run([reply = std::move(reply)] { return reply.encode(); },
                    [this](const std::optional<QByteArray>& json) {
                        if (!json)
                            return fail(CodingError("The reply cannot be written"));
                        send(*json, [this] { awaitClosing(); });
                    });
    }

    // Closing first could reset the connection under a phone that is still reading the reply.
    void awaitClosing() {
        m_answered = true;
        read(1, [this](const QByteArray&) { deleteLater(); });
    }

    void end(const std::exception_ptr& failure) {
        m_ended = true;
        deleteLater();
        if (m_answered)
            return;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            if (m_secured)
                logFailure(error.what());
            else
                m_strangers->turnedAway(error.what());
        }
    }

    Host::Reply m_reply;
    std::shared_ptr<Strangers> m_strangers;
    QHostAddress m_peer;
    bool m_secured = false;
    bool m_ended = false;
    bool m_answered = false;
    Worker m_coder;
};

// An IPv4 peer of a dual-stack listener counts as itself, not as an IPv6 address.
QHostAddress peerOf(qintptr socketDescriptor) {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    if (::getpeername(static_cast<int>(socketDescriptor), reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return {};
    const QHostAddress peer(reinterpret_cast<const sockaddr*>(&address));
    bool isIPv4 = false;
    const quint32 ipv4 = peer.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4) : peer;
}

// Of the peers that have not proved the key, the one at the address that holds the most places, and the oldest of
// those: a stranger who opens connections as fast as they like then only pushes out their own.
Exchange* nextToMakeWay(const std::vector<Exchange*>& held) {
    QHash<QHostAddress, int> places;
    for (const Exchange* exchange : held) {
        if (!exchange->hasProvedTheKey())
            ++places[exchange->peer()];
    }
    Exchange* chosen = nullptr;
    for (Exchange* exchange : held) {
        if (!exchange->hasProvedTheKey() && (!chosen || places[exchange->peer()] > places[chosen->peer()]))
            chosen = exchange;
    }
    return chosen;
}

} // namespace

Host::Host(Key key, Options options, Reply reply, QObject* parent)
    : QTcpServer(parent), m_key(std::move(key)), m_reply(std::move(reply)), m_watchdog(options.watchdog),
      m_handshake(options.handshake), m_strangers(std::make_shared<Strangers>()) {
    setProxy(QNetworkProxy::NoProxy);
    if (!listen())
        throw NetworkError(errorString());
    connect(this, &QTcpServer::acceptError, this, [this] { emit failed(errorString()); });
    if (options.advertise)
        m_advertisement = options.advertise->advertise(m_key.tag() + u'-' + options.name, service, serverPort());
}

Host::~Host() = default;

std::optional<quint16> Host::port() const { return isListening() ? std::optional(serverPort()) : std::nullopt; }

void Host::stop() {
    m_advertisement.reset();
    close();
    for (Connection* exchange : findChildren<Connection*>())
        exchange->setParent(parent());
}

// The room is for phones: a peer that has not proved the key gives up its place to whoever comes next.
void Host::incomingConnection(qintptr socketDescriptor) {
    std::vector<Exchange*> held;
    for (Connection* connection : findChildren<Connection*>(Qt::FindDirectChildrenOnly)) {
        if (auto* exchange = static_cast<Exchange*>(connection); !exchange->hasEnded())
            held.push_back(exchange);
    }
    if (std::ssize(held) >= connectionLimit) {
        Exchange* stranger = nextToMakeWay(held);
        if (!stranger) {
            ::close(static_cast<int>(socketDescriptor));
            m_strangers->turnedAway("Too many connections at once");
            return;
        }
        stranger->makeWay();
    }
    auto* exchange = new Exchange(m_key, m_reply, m_strangers, m_handshake, peerOf(socketDescriptor), this);
    exchange->limited(m_watchdog);
    exchange->accept(socketDescriptor);
}

} // namespace DeviceLink

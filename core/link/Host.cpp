#include "core/link/Host.h"

#include "core/link/Failure.h"
#include "core/link/LinkLog.h"
#include "core/link/network/Connection.h"
#include "core/link/network/ServiceDiscovery.h"
#include "core/records/base/Worker.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <vector>

namespace DeviceLink {
namespace {

void logFailure(const char* error) { qCWarning(linkLog, "Velmora link: %s", error); }

// Between two looks at everything else that the event loop has to do.
constexpr int acceptedAtOnce = 16;

// Errors of one attempt, or of the moment, after which the next attempt may well succeed.
bool isPassing(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR || error == ECONNABORTED || error == EMFILE ||
           error == ENFILE || error == ENOBUFS || error == ENOMEM || error == EPROTO || error == EPERM;
}

// A phone that has been trying again and again may still push out a peer that connects seldom, but never a flood.
constexpr double leeway = Arrivals::burst;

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

// Of the peers that have not proved the key, one at the address that has been connecting the hardest, and the oldest
// of those: a stranger who opens connections as fast as they like then only pushes out their own.
Exchange* nextToMakeWay(const std::vector<Exchange*>& held, const Arrivals& arrivals, Arrivals::Clock::time_point now) {
    Exchange* chosen = nullptr;
    double chosenPressure = 0;
    for (Exchange* exchange : held) {
        if (exchange->hasProvedTheKey())
            continue;
        if (const double pressure = arrivals.pressure(exchange->peer(), now); !chosen || pressure > chosenPressure) {
            chosen = exchange;
            chosenPressure = pressure;
        }
    }
    return chosen;
}

} // namespace

Host::Host(Key key, Options options, Reply reply, QObject* parent)
    : QTcpServer(parent), m_key(std::move(key)), m_reply(std::move(reply)), m_watchdog(options.watchdog),
      m_handshake(options.handshake), m_strangers(std::make_shared<Strangers>()) {
    setProxy(QNetworkProxy::NoProxy);
    // A flood fills a short queue of connections not yet taken, and the kernel then drops a phone's attempt, which
    // tries again only a second later, and then later still.
    setListenBacklogSize(SOMAXCONN);
    if (!listen())
        throw NetworkError(errorString());
    // Qt's server takes connections for as long as there are any, and a flood then keeps the event loop from
    // everything else, the phone's exchange included. Taken a few at a time instead, with the loop's work between.
    pauseAccepting();
    connect(this, &QTcpServer::acceptError, this, [this] { emit failed(errorString()); });
    m_arriving = std::make_unique<QSocketNotifier>(socketDescriptor(), QSocketNotifier::Read);
    connect(m_arriving.get(), &QSocketNotifier::activated, this, &Host::acceptSome);
    if (options.advertise)
        m_advertisement = options.advertise->advertise(m_key.tag() + u'-' + options.name, service, serverPort());
}

Host::~Host() = default;

std::optional<quint16> Host::port() const { return isListening() ? std::optional(serverPort()) : std::nullopt; }

void Host::stop() {
    m_advertisement.reset();
    m_arriving.reset();
    close();
    for (Connection* exchange : findChildren<Connection*>())
        exchange->setParent(parent());
}

// The room is for phones: a peer that has not proved the key gives up its place to whoever comes next, unless that
// newcomer's address has been connecting far harder than the peer's. An address that connects far more often than a
// phone is turned away before anything is spent on it.
void Host::acceptSome() {
    for (int taken = 0; taken < acceptedAtOnce; ++taken) {
        const int descriptor = ::accept4(int(socketDescriptor()), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor >= 0) {
            take(descriptor);
            continue;
        }
        if (!isPassing(errno)) {
            const QString error = qt_error_string(errno);
            m_arriving.reset();
            emit failed(error);
        }
        return;
    }
}

void Host::take(int socketDescriptor) {
    const QHostAddress peer = peerOf(socketDescriptor);
    const auto now = Arrivals::Clock::now();
    if (!m_arrivals.admit(peer, now)) {
        ::close(static_cast<int>(socketDescriptor));
        m_strangers->turnedAway("Too many connections from one address");
        return;
    }
    std::vector<Exchange*> held;
    for (Connection* connection : findChildren<Connection*>(Qt::FindDirectChildrenOnly)) {
        if (auto* exchange = static_cast<Exchange*>(connection); !exchange->hasEnded())
            held.push_back(exchange);
    }
    if (std::ssize(held) >= connectionLimit) {
        Exchange* stranger = nextToMakeWay(held, m_arrivals, now);
        if (!stranger || m_arrivals.pressure(peer, now) > m_arrivals.pressure(stranger->peer(), now) + leeway) {
            ::close(static_cast<int>(socketDescriptor));
            m_strangers->turnedAway("Too many connections at once");
            return;
        }
        stranger->makeWay();
    }
    auto* exchange = new Exchange(m_key, m_reply, m_strangers, m_handshake, peer, this);
    connect(exchange, &Connection::secured, this, [this, peer] { m_arrivals.trust(peer); });
    exchange->limited(m_watchdog);
    exchange->accept(socketDescriptor);
}

} // namespace DeviceLink

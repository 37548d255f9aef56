#include "core/link/Host.h"

#include "core/link/Failure.h"
#include "core/link/LinkLog.h"
#include "core/link/network/Connection.h"
#include "core/link/network/ServiceDiscovery.h"
#include "core/records/base/Worker.h"

#include <QNetworkProxy>
#include <QPointer>

#include <unistd.h>

namespace DeviceLink {
namespace {

void logFailure(const char* error) { qCWarning(linkLog, "Velmora link: %s", error); }

// One accepted connection, from the phone's packet to the phone's closing. Deletes itself.
class Exchange : public Connection {
public:
    Exchange(const Key& key, Host::Reply reply, QObject* parent) : Connection(key, parent), m_reply(std::move(reply)) {
        connect(this, &Connection::failed, this, &Exchange::end);
        receive([this](const QByteArray& json) {
            m_coder.run([json] { return PhonePacket::decode(json); }, std::bind_front(&Exchange::serve, this));
        });
    }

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
        deleteLater();
        if (m_answered)
            return;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            logFailure(error.what());
        }
    }

    Host::Reply m_reply;
    bool m_answered = false;
    Worker m_coder;
};

} // namespace

Host::Host(Key key, Options options, Reply reply, QObject* parent)
    : QTcpServer(parent), m_key(std::move(key)), m_reply(std::move(reply)), m_watchdog(options.watchdog) {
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

void Host::incomingConnection(qintptr socketDescriptor) {
    if (findChildren<Connection*>().size() >= connectionLimit) {
        ::close(static_cast<int>(socketDescriptor));
        logFailure("Too many connections at once");
        return;
    }
    auto* exchange = new Exchange(m_key, m_reply, this);
    exchange->limited(m_watchdog);
    exchange->accept(socketDescriptor);
}

} // namespace DeviceLink

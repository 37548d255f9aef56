#pragma once

#include "core/link/Arrivals.h"
#include "core/link/Packets.h"
#include "core/link/key/Key.h"

#include <QSocketNotifier>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <memory>

class ServiceAdvertisement;
class ServiceDiscovery;

namespace DeviceLink {

class Strangers;

// The computer's end of the link: listens on a port of the system's choosing and serves one exchange on each
// connection. Whatever goes wrong with a peer ends that connection alone and is logged, though of the peers that never
// prove the key only the first is, until a phone gets through. It lives on the event loop of the thread that made it
// and never waits there; packets are decoded and encoded in the background.
class Host : public QTcpServer {
    Q_OBJECT

public:
    using Answer = std::function<void(MacPacket)>;
    // Calls `answer` once, now or later, on the host's thread. That is harmless when the peer has left meanwhile.
    using Reply = std::function<void(PhonePacket packet, Answer answer)>;

    // At most this many at once. One that has not proved the key makes way for a newcomer from an address that has not
    // been connecting harder than its own.
    static constexpr int connectionLimit = 8;

    struct Options {
        // Where to advertise, as the key's tag, a hyphen and `name`. Without it nothing is advertised.
        ServiceDiscovery* advertise = nullptr;
        QString name;
        // No connection lives longer.
        std::chrono::milliseconds watchdog = std::chrono::seconds(60);
        // A phone is through the handshake in a fraction of that.
        std::chrono::milliseconds handshake = std::chrono::seconds(5);
    };

    // Throws `NetworkError` when it cannot listen.
    Host(Key key, Options options, Reply reply, QObject* parent = nullptr);
    ~Host() override;

    const Key& key() const { return m_key; }
    std::optional<quint16> port() const;

    // Accepts and advertises no more. Exchanges under way pass to the host's parent and run to their end.
    void stop();

signals:
    // No connection will be accepted any more.
    void failed(const QString& error);

private:
    void acceptSome();
    void take(int socketDescriptor);

    Key m_key;
    Reply m_reply;
    std::chrono::milliseconds m_watchdog;
    std::chrono::milliseconds m_handshake;
    std::shared_ptr<Strangers> m_strangers;
    Arrivals m_arrivals;
    std::unique_ptr<QSocketNotifier> m_arriving;
    std::unique_ptr<ServiceAdvertisement> m_advertisement;
};

} // namespace DeviceLink

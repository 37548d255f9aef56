#include "core/link/Host.h"

#include "core/link/Await.h"
#include "core/link/Failure.h"
#include "core/link/PhoneRole.h"
#include "core/link/network/Cellular.h"
#include "core/link/network/Connection.h"
#include "core/link/network/Frame.h"
#include "core/records/base/Paths.h"
#include "tests/support/Testing.h"
#include "tests/support/link/FakeDiscovery.h"
#include "tests/support/link/LinkLogLines.h"

#include <QProcess>
#include <QSslConfiguration>
#include <QSslPreSharedKeyAuthenticator>
#include <QTemporaryDir>

using namespace DeviceLink;
using namespace testing;
using namespace std::chrono_literals;

namespace {

using DeviceLink::Key; // Not the matcher.

const PhonePacket oneDay{.bodies = {{.day = u"2025-06-02"_s, .asleep = 25'200, .source = u"Watch"_s}}};

// A peer that writes what it is told to, byte for byte.
class RawPeer : public QSslSocket {
public:
    RawPeer(quint16 port, const Key& key, const QByteArray& identity = "velmora") {
        setSslConfiguration(parameters());
        connect(this, &QSslSocket::preSharedKeyAuthenticationRequired, [=](QSslPreSharedKeyAuthenticator* answer) {
            answer->setIdentity(identity);
            answer->setPreSharedKey(key.preSharedKey());
        });
        connectToHostEncrypted(u"127.0.0.1"_s, port);
    }
};

bool getsClosed(const QAbstractSocket& socket) {
    return eventually([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
}

class LinkHost : public Test {
protected:
    void start(Host::Options options = {}) {
        const auto reply = [this](const PhonePacket& packet, const Host::Answer& answer) {
            delivered.push_back(packet);
            pending = std::bind_front(answer, MacPacket{.mac = u"MAC"_s, .stored = std::ssize(packet.bodies)});
            if (answersAtOnce)
                pending();
        };
        host = new Host(key, std::move(options), reply, &owner);
        port = host->port().value();
    }

    QFuture<MacPacket> deliver(const PhonePacket& packet = oneDay) const {
        return DeviceLink::exchange({.address = QHostAddress::LocalHost, .port = port}, key, packet);
    }

    qsizetype connections() const { return owner.findChildren<Connection*>().size(); }

    // What must hold after any peer has misbehaved.
    void expectOnlyThatPeerEnded(const QString& reason) {
        ASSERT_TRUE(eventually([&] { return !log.all().isEmpty() && connections() == 0; }));
        EXPECT_THAT(log.take(), ElementsAre(Truly([&](const QString& line) {
                        return line.startsWith(u"Velmora link: "_s + reason);
                    })));
        EXPECT_THAT(delivered, IsEmpty());
        EXPECT_EQ(awaited(deliver()).stored, 1);
        ASSERT_TRUE(eventually([&] { return connections() == 0; }));
        EXPECT_THAT(std::exchange(delivered, {}), ElementsAre(oneDay));
        EXPECT_THAT(log.all(), IsEmpty());
    }

    const Key key = Key::random();
    LinkLogLines log;
    FakeDiscovery network;
    std::vector<PhonePacket> delivered;
    bool answersAtOnce = true;
    std::function<void()> pending;
    QObject owner;
    Host* host = nullptr;
    quint16 port = 0;
};

TEST_F(LinkHost, SpeaksWithOpenSSL) {
    start();
    const auto client = [&](const QString& protocol, const QString& cipher) {
        auto process = std::make_unique<QProcess>();
        process->start(u"openssl"_s,
                       {"s_client", "-quiet", "-no_ign_eof", "-nocommands", "-connect", u"127.0.0.1:%1"_s.arg(port),
                        protocol, "-cipher", cipher, "-psk", key.preSharedKey().toHex(), "-psk_identity", "velmora"});
        process->write(
            Frame::around(R"({"v":2,"bodies":[{"day":"2025-06-02","asleep":25200,"stages":[],"source":"Watch"}]})"));
        return process;
    };
    const auto hasEnded = [](QProcess& process) {
        return eventually([&] { return process.state() == QProcess::NotRunning; });
    };

    const auto phone = client("-tls1_2", "PSK-AES128-GCM-SHA256");
    const QByteArray reply = Frame::around(R"({"days":[],"mac":"MAC","sharing":true,"stored":1,"v":1})");
    ASSERT_TRUE(eventually([&] { return phone->bytesAvailable() >= reply.size(); }));
    EXPECT_EQ(phone->readAll(), reply);
    phone->closeWriteChannel();
    ASSERT_TRUE(hasEnded(*phone));
    EXPECT_THAT(std::exchange(delivered, {}), ElementsAre(Field(&PhonePacket::bodies, oneDay.bodies)));

    for (const auto& [protocol, cipher] : {std::pair{"-tls1_2", "PSK-AES256-GCM-SHA384"}, {"-tls1_3", "DEFAULT"}}) {
        ASSERT_TRUE(hasEnded(*client(protocol, cipher)));
        expectOnlyThatPeerEnded({});
    }
}

TEST_F(LinkHost, StrangersGetNoFurtherThanTheHandshake) {
    start();
    const QByteArray frame = Frame::around(*oneDay.encode());

    EXPECT_THROW(
        awaited(DeviceLink::exchange({.address = QHostAddress::LocalHost, .port = port}, Key::random(), oneDay)),
        NetworkError);
    expectOnlyThatPeerEnded({});

    RawPeer misnamed(port, key, "someone");
    misnamed.write(frame);
    expectOnlyThatPeerEnded({});

    QTcpSocket plain;
    plain.connectToHost(QHostAddress::LocalHost, port);
    plain.write(frame);
    expectOnlyThatPeerEnded({});
}

TEST_F(LinkHost, ABadFrameEndsOnlyItsConnection) {
    start();
    const struct {
        const char* what;
        QByteArray bytes;
        bool thenCloses;
        QString reason;
    } cases[]{
        {"empty body", QByteArray::fromHex("00000000"), false, "badData"},
        {"over the limit", QByteArray::fromHex("01000001"), false, "badData"},
        {"cut header", QByteArray::fromHex("0000"), true, "badData"},
        {"cut body", Frame::around(*oneDay.encode()).chopped(1), true, "badData"},
        {"not JSON", Frame::around("{\"v\":\xff"), false, "The phone's packet"},
        {"deep nesting", Frame::around(QByteArray(200'000, '[') + QByteArray(200'000, ']')), false,
         "The phone's packet"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        RawPeer peer(port, key);
        ASSERT_TRUE(eventually([&] { return peer.isEncrypted(); }));
        peer.write(bad.bytes);
        if (bad.thenCloses)
            peer.disconnectFromHost();
        ASSERT_TRUE(getsClosed(peer));
        EXPECT_EQ(peer.bytesAvailable(), 0);
        expectOnlyThatPeerEnded(bad.reason);
    }
}

TEST_F(LinkHost, TheLargestFrameIsReadEvenIfThePhoneLeavesAtOnce) {
    start();
    RawPeer peer(port, key);
    ASSERT_TRUE(eventually([&] { return peer.isEncrypted(); }));
    peer.write(Frame::around(oneDay.encode()->leftJustified(Frame::maxBodySize)));
    peer.disconnectFromHost();
    ASSERT_TRUE(eventually([&] { return !delivered.empty() && connections() == 0; }));
    EXPECT_THAT(delivered, ElementsAre(oneDay));
}

TEST_F(LinkHost, TheWatchdogCutsOffWhoeverStays) {
    start({.watchdog = 2s});
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, port);
    RawPeer stalling(port, key);
    stalling.write(QByteArray::fromHex("00000064") + "{");
    RawPeer answered(port, key);
    answered.write(Frame::around(*oneDay.encode()));

    ASSERT_TRUE(getsClosed(silent) && getsClosed(stalling) && getsClosed(answered));
    EXPECT_TRUE(MacPacket::decode(answered.readAll().mid(Frame::headerSize)));
    EXPECT_THAT(log.all(), AllOf(SizeIs(2), Each("Velmora link: The exchange took too long")));
}

TEST_F(LinkHost, StrangersCannotKeepThePhoneOut) {
    start({.handshake = 1s});
    std::array<QTcpSocket, 8> idle;
    for (QTcpSocket& peer : idle)
        peer.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(eventually([&] { return connections() == 8; }));

    EXPECT_EQ(awaited(deliver()).stored, 1);
    EXPECT_THAT(delivered, ElementsAre(oneDay));
    // Whoever does not start the handshake is cut long before the exchange's time is up.
    for (QTcpSocket& peer : idle)
        ASSERT_TRUE(getsClosed(peer));
    EXPECT_EQ(connections(), 0);
}

TEST_F(LinkHost, AStrangerWhoKeepsConnectingPushesOutOnlyTheirOwn) {
    start();
    const QHostAddress strangersAddress(u"127.0.0.2"_s);
    std::vector<std::unique_ptr<QTcpSocket>> strangers;
    // Only connected: the host hears of it at its next look.
    const auto connectStrangers = [&](int count) {
        for (int peer = 0; peer < count; ++peer) {
            auto& stranger = strangers.emplace_back(std::make_unique<QTcpSocket>());
            ASSERT_TRUE(stranger->bind(strangersAddress));
            stranger->connectToHost(QHostAddress::LocalHost, port);
            ASSERT_TRUE(stranger->waitForConnected());
        }
    };
    connectStrangers(Host::connectionLimit);
    ASSERT_TRUE(eventually([&] { return connections() == Host::connectionLimit; }));

    // The phone's handshake has begun once the first stranger made way for it. Then the room fills up again at once.
    QFuture<MacPacket> phone = deliver();
    ASSERT_TRUE(eventually([&] { return strangers.front()->state() == QAbstractSocket::UnconnectedState; }));
    connectStrangers(Host::connectionLimit);
    EXPECT_EQ(awaited(phone).stored, 1);
    EXPECT_THAT(delivered, ElementsAre(oneDay));
}

TEST_F(LinkHost, OnlyPeersWithTheKeyFillTheRoom) {
    start();
    std::vector<std::unique_ptr<RawPeer>> keyed;
    for (int peer = 0; peer < Host::connectionLimit; ++peer)
        keyed.push_back(std::make_unique<RawPeer>(port, key));
    ASSERT_TRUE(eventually([&] { return std::ranges::all_of(keyed, [](auto& peer) { return peer->isEncrypted(); }); }));

    for (int refused = 0; refused < 5; ++refused)
        EXPECT_THROW(awaited(deliver()), NetworkError);
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_THAT(log.take(), ElementsAre("Velmora link: Too many connections at once"));

    keyed.front().reset();
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(eventually([&] { return connections() == Host::connectionLimit - 1; }));
        EXPECT_EQ(awaited(deliver()).stored, 1);
    }
    // A peer that has proved the key is told of, as ever.
    EXPECT_THAT(log.all(), ElementsAre("Velmora link: badData"));
}

// From an address of their own: so many so fast from the phone's would keep it out for a while.
TEST_F(LinkHost, AThousandStrangersAreOneLine) {
    start();
    const auto visit = [&](int count) {
        for (int peer = 0; peer < count; ++peer) {
            QTcpSocket stranger;
            ASSERT_TRUE(stranger.bind(QHostAddress(u"127.0.0.2"_s)));
            stranger.connectToHost(QHostAddress::LocalHost, port);
            ASSERT_TRUE(stranger.waitForConnected());
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(eventually([&] { return connections() == 0; }));
    };

    visit(1000);
    EXPECT_THAT(log.take(), SizeIs(1));
    // Once a phone has got through, the next stranger is told of again.
    EXPECT_EQ(awaited(deliver()).stored, 1);
    visit(10);
    EXPECT_THAT(log.take(), SizeIs(1));
}

TEST(LinkArrivals, AnAddressThatConnectsFarMoreOftenThanAPhoneIsLetInOnlyNowAndThen) {
    Arrivals arrivals;
    auto now = Arrivals::Clock::time_point() + 1h;
    const QHostAddress phone(u"192.168.1.20"_s), flood(u"192.168.1.30"_s);
    int admitted = 0;
    for (int attempt = 0; attempt < 1000; ++attempt)
        admitted += arrivals.admit(flood, now) ? 1 : 0;
    EXPECT_EQ(admitted, int(Arrivals::quietPressure + Arrivals::sharedBurst));
    EXPECT_TRUE(arrivals.admit(phone, now)) << "it costs that address alone";
    EXPECT_GT(arrivals.pressure(flood, now), 100 * arrivals.pressure(phone, now));

    now += 1s;
    admitted = 0;
    for (int attempt = 0; attempt < 1000; ++attempt)
        admitted += arrivals.admit(flood, now) ? 1 : 0;
    EXPECT_EQ(admitted, int(Arrivals::perSecond));
    const double pressure = arrivals.pressure(flood, now);
    EXPECT_NEAR(arrivals.pressure(flood, now + 10s), pressure / 2, 1) << "pressure halves in ten quiet seconds";
    EXPECT_TRUE(arrivals.admit(flood, now + 4s)) << "a flood that stops soon gets in again";

    // Many addresses that press hard share one allowance, whatever their number; the phone's address needs none.
    now += 1h;
    arrivals.trust(phone);
    for (int attempt = 0; attempt < 20; ++attempt)
        arrivals.admit(phone, now);
    admitted = 0;
    for (int host = 1; host <= 200; ++host) {
        const QHostAddress address(u"10.0.%1.%2"_s.arg(host / 256).arg(host % 256));
        for (int attempt = 0; attempt < 100; ++attempt)
            admitted += arrivals.admit(address, now) ? 1 : 0;
    }
    EXPECT_EQ(admitted, 200 * int(Arrivals::quietPressure) + int(Arrivals::sharedBurst));
    int phoneAdmitted = 0;
    for (int attempt = 0; attempt < 10; ++attempt)
        phoneAdmitted += arrivals.admit(phone, now + attempt * 1s) ? 1 : 0;
    EXPECT_EQ(phoneAdmitted, 10);
    EXPECT_TRUE(arrivals.admit(QHostAddress(u"10.1.0.1"_s), now)) << "a phone at an address new to the flood";

    // Addresses of one IPv6 network count as one, as anyone on it may take as many as they like.
    for (int attempt = 0; attempt < 100; ++attempt)
        arrivals.admit(QHostAddress(u"fd00:1:2:3::%1"_s.arg(attempt + 1, 0, 16)), now);
    EXPECT_FALSE(arrivals.admit(QHostAddress(u"fd00:1:2:3::ffff"_s), now));
    EXPECT_TRUE(arrivals.admit(QHostAddress(u"fd00:1:2:4::1"_s), now));
}

TEST_F(LinkHost, StoppingWithdrawsTheServiceButFinishesTheExchangeUnderWay) {
    start({.advertise = &network, .name = u"0A1B2C3D"_s});
    EXPECT_THAT(network.present, ElementsAre(ServiceEndpoint{key.tag() + "-0A1B2C3D", QHostAddress::LocalHost, port}));
    answersAtOnce = false;
    const auto underWay = deliver();
    ASSERT_TRUE(eventually([&] { return !delivered.empty(); }));

    host->stop();
    EXPECT_FALSE(host->port());
    EXPECT_THAT(network.present, IsEmpty());
    EXPECT_THROW(awaited(deliver()), NetworkError);
    delete host;
    pending();
    EXPECT_EQ(awaited(underWay).stored, 1);
}

TEST_F(LinkHost, ThePhoneGivesUpOnAHostThatNeverAnswers) {
    start({.watchdog = 2s});
    answersAtOnce = false;
    const ServiceEndpoint endpoint{.address = QHostAddress::LocalHost, .port = port};
    EXPECT_THAT([&] { awaited(DeviceLink::exchange(endpoint, key, oneDay, 1s)); },
                ThrowsMessage<NetworkError>("The exchange took too long"));

    // An answer that comes after the connection has gone is dropped.
    ASSERT_TRUE(eventually([&] { return pending && connections() == 0; }));
    pending();
}

TEST(LinkInterfaces, AModemsAddressIsCellular) {
    const QTemporaryDir devices;
    const QHostAddress mapped(u"::ffff:127.0.0.1"_s);
    EXPECT_FALSE(isCellular(mapped, devices.path()));
    ASSERT_TRUE(Paths::writePrivateFile(devices.filePath("lo/uevent"), "DEVTYPE=wwan\nINTERFACE=lo\n"));
    EXPECT_TRUE(isCellular(mapped, devices.path()));
    EXPECT_FALSE(isCellular(QHostAddress(u"192.0.2.77"_s), devices.path()));
}

} // namespace

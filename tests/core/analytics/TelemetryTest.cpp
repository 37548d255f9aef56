#include "core/analytics/PostHogSink.h"
#include "core/analytics/TessaryInfo.h"
#include "core/records/base/Json.h"
#include "core/records/base/Paths.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"

#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Analytics : public testing::Test {
protected:
    QSettings settings{Paths::analyticsSettingsFile(), QSettings::IniFormat};
    FakeClock clock{berlinTime(2025, 3, 7, 9, 15) + 2.5};
    QTcpServer server;
    QByteArrayList requests;

    ~Analytics() override { settings.clear(); }

    // Gives the address of a service that answers every request with this.
    QString serve(const QByteArray& response) {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [=, this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [=, this] {
                if (!socket->peek(socket->bytesAvailable()).endsWith("}]}"))
                    return;
                requests << socket->readAll();
                socket->write(response);
                socket->disconnectFromHost();
            });
        });
        return u"http://127.0.0.1:%1"_s.arg(server.serverPort());
    }
};

TEST_F(Analytics, filtersKeysMarksInternalCopiesAndObeysTheSwitch) {
    TrackedEvents events;
    settings.setValue("telemetryInternal", true);
    Telemetry::shared().track({"tab_open", {{"tab", "day"}, {"title", "secret"}}});
    Telemetry::shared().track({"unlisted", {{"tab", "day"}}});
    Telemetry::setEnabled(false);
    Telemetry::shared().track(TelemetryEvent::appOpen());
    EXPECT_THAT(events.take(), ElementsAre(TelemetryEvent{"tab_open", {{"tab", "day"}, {"internal", true}}},
                                           TelemetryEvent{"unlisted", {{"internal", true}}}));
}

// A sink holds network objects of the thread that made it, and must end there, even while another thread sends.
TEST_F(Analytics, aSinkEndsOnTheThreadThatLetsGoOfItWhileAnotherSends) {
    struct SlowSink final : TelemetrySink {
        std::atomic<bool> sending = false;
        std::thread::id& endedOn;

        explicit SlowSink(std::thread::id& endedOn) : endedOn(endedOn) {}
        ~SlowSink() override { endedOn = std::this_thread::get_id(); }
        void send(const QString&, const QVariantMap&) override {
            sending = true;
            std::this_thread::sleep_for(200ms);
        }
    };
    std::thread::id endedOn;
    auto sink = std::make_shared<SlowSink>(endedOn);
    Telemetry::shared().setSink(sink);
    std::thread sender([] { Telemetry::shared().track(TelemetryEvent::appOpen()); });
    while (!sink->sending)
        std::this_thread::yield();
    sink.reset();
    Telemetry::shared().setSink(nullptr);
    sender.join();
    EXPECT_EQ(endedOn, std::this_thread::get_id());
}

TEST_F(Analytics, firstTodayIsTrueOncePerDayAndKey) {
    EXPECT_TRUE(Telemetry::firstToday("menu", berlinTime(2025, 3, 7), berlin()));
    EXPECT_FALSE(Telemetry::firstToday("menu", berlinTime(2025, 3, 7, 23, 59), berlin()));
    EXPECT_EQ(settings.value("once.menu"), "2025-3-7");
    EXPECT_TRUE(Telemetry::firstToday("active", berlinTime(2025, 3, 7), berlin()));
    EXPECT_TRUE(Telemetry::firstToday("menu", berlinTime(2025, 3, 8), berlin()));
}

TEST_F(Analytics, postsOneBatchAndDoesNotRetryAnErrorStatus) {
    PostHogSink sink(serve("HTTP/1.1 500 No\r\nContent-Length: 0\r\n\r\n"), "key", "1.4 (12)", clock, {1ms});
    sink.send("tab_open", {{"tab", "day"}, {"site", "overwritten"}});
    ASSERT_TRUE(eventually([&] { return !requests.isEmpty(); }));
    EXPECT_FALSE(eventually([&] { return requests.size() > 1; }, 300));

    const QByteArray request = requests.first();
    EXPECT_TRUE(request.startsWith("POST /batch/ HTTP/1.1\r\n"));
    // Header names are case-insensitive, and Qt 6.8 sends them in lower case.
    EXPECT_TRUE(QString(request).contains(u"\r\nContent-Type: application/json\r\n"_s, Qt::CaseInsensitive));
    const QJsonValue body = Json::parse(request.mid(request.indexOf('{')));
    const QJsonValue os = body["batch"][0]["properties"]["os"];
    EXPECT_GT(os.toString().toInt(), 0);
    EXPECT_EQ(
        QString(Json::compact(body)),
        uR"({"api_key":"key","batch":[{"distinct_id":"%1","event":"tab_open","properties":{"$geoip_disable":true,)"
        R"x("$lib":"velmora-macos","$lib_version":"1.4 (12)","$process_person_profile":false,)x"
        R"x("app_version":"1.4 (12)","lang":"en","os":"%2","site":"velmora_app","tab":"day"},)x"
        R"("timestamp":"2025-03-07T08:15:02Z"}]})"_s.arg(Telemetry::installID(), os.toString()));
}

TEST_F(Analytics, triesFourTimesWithoutAResponse) {
    // A failed handshake, because Qt itself reconnects when a connection is merely closed.
    int attempts = 0;
    server.listen(QHostAddress::LocalHost);
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        ++attempts;
        server.nextPendingConnection()->write("this is no TLS\r\n");
    });
    PostHogSink sink(u"https://127.0.0.1:%1"_s.arg(server.serverPort()), "key", "1.4 (12)", clock, {1ms, 2ms, 3ms});
    sink.send("app_open", {});
    EXPECT_TRUE(eventually([&] { return attempts >= 4; }));
    EXPECT_FALSE(eventually([&] { return attempts > 4; }, 300));
}

TEST_F(Analytics, sendsEachTryOnceWhenTheServiceDropsTheConnection) {
    // The service may well have taken the event before it went.
    PostHogSink sink(serve(""), "key", "1.4 (12)", clock, {1ms, 2ms, 3ms});
    sink.send("app_open", {});
    EXPECT_TRUE(eventually([&] { return requests.size() >= 4; }));
    EXPECT_FALSE(eventually([&] { return requests.size() > 4; }, 300)) << requests.size();
}

TEST_F(Analytics, linksNameTheVersionAndTheInstallation) {
    const TessaryInfo info(
        {.version = "1.4", .buildNumber = "12", .webSite = "https://a.example/", .feedbackAddress = "hi@a.example"});
    EXPECT_THAT(Telemetry::installID().toStdString(), testing::MatchesRegex("[0-9a-f-]{36}"));
    EXPECT_EQ(info.feedback.toString(QUrl::FullyEncoded),
              "mailto:hi@a.example?subject=Velmora%201.4%20(12)%20feedback%20%C2%B7%20" +
                  Telemetry::installID().left(8));
    EXPECT_EQ(info.privacy.toString(), "https://a.example/privacy");

    const TessaryInfo bare{Configuration()};
    EXPECT_EQ(bare.version(), "0 (0)");
    EXPECT_TRUE(bare.site.isEmpty() && bare.privacy.isEmpty() && bare.feedback.isEmpty());
}

} // namespace

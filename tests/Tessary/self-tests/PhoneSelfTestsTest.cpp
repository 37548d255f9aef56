#include "core/analysis/summary/DaySummary.h"
#include "core/link/key/KeyRecord.h"
#include "core/records/store/Store.h"
#include "tests/Tessary/self-tests/SelfTestRun.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HttpServer.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>

using namespace testing;

namespace {

class PhoneSelfTests : public Test {
protected:
    PhoneSelfTests() { clean(); }
    ~PhoneSelfTests() override { clean(); }

    static void clean() {
        QDir(Paths::storeFolder()).removeRecursively();
        QDir(DeviceLink::folder()).removeRecursively();
        QFile::remove(Paths::settingsFile());
    }
};

} // namespace

TEST_F(PhoneSelfTests, TheSummaryIsYesterdaysAndOnlyTheDumpHasNames) {
    const FakeClock clock(berlinTime(2025, 6, 30, 12));
    Store().insertSpan({.start = berlinTime(2025, 6, 29, 9),
                        .end = berlinTime(2025, 6, 29, 11),
                        .bundleID = u"com.microsoft.VSCode"_s,
                        .app = u"Code"_s});

    const SelfTestRun shown({"--summary-selftest", "dump"}, clock);
    ASSERT_THAT(shown.lines, ElementsAre(SizeIs(600), "TERMINAL OK"));
    EXPECT_THAT(shown.lines[0].toStdString(), AllOf(StartsWith(R"({"apps":[],)"), HasSubstr(R"("day":"2025-06-29")")));

    QFile file(Paths::storeFolder() + "/days.json");
    const SelfTestRun dumped({"moon", "--summary-selftest", "dump", file.fileName()}, clock);
    EXPECT_EQ(dumped.lines.last(), "TERMINAL OK dumped 2");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const DaySummary first = Json::decode<std::vector<DaySummary>>(file.readAll()).value().at(0);
    EXPECT_THAT(first.apps, ElementsAre(DaySummary::Named{"Code", 7200}));
    EXPECT_EQ(first.skin, "moon");
    EXPECT_EQ(first.mac, "selftest");

    EXPECT_EQ(SelfTestRun({"--summary-selftest", "dump", Paths::storeFolder()}, clock).status, 1);
}

TEST_F(PhoneSelfTests, TheLinkFailsOnADamagedKey) {
    ASSERT_TRUE(Paths::writePrivateFile(DeviceLink::folder() + "/cloud/link-v1.json", "{"));
    const SelfTestRun run({"--link-selftest"});
    EXPECT_THAT(run.lines, ElementsAre("TERMINAL FAILED badData"));
    EXPECT_EQ(run.status, 1);
}

// In a process of its own, because the shared directory reads its configuration once.
TEST_F(PhoneSelfTests, TheDirectoryProbeAsksTheConfiguredService) {
    HttpServer service;
    service.respond = [&](const QUrl& target) -> HttpServer::Response {
        if (target.path() == "/lookup") {
            const QJsonObject listing{{"bundleId", "com.spotify.client"},
                                      {"trackName", "Tunes - Music and more"},
                                      {"artworkUrl100", service.address() + "/art"}};
            return {Json::compact(QJsonObject{{"results", QJsonArray{listing}}})};
        }
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::green);
        QBuffer png;
        image.save(&png, "PNG");
        return {png.data()};
    };
    QSettings(Paths::settingsFile(), QSettings::IniFormat).setValue("Configuration/lookupHost", service.address());
    const auto probe = [] {
        QProcess velmora;
        velmora.start(QCoreApplication::applicationDirPath() + "/velmora", {"--appdir-selftest"});
        EXPECT_TRUE(eventually([&] { return velmora.state() == QProcess::NotRunning; }));
        return std::pair(velmora.exitCode(), QString::fromUtf8(velmora.readAll()).split(u'\n', Qt::SkipEmptyParts));
    };

    EXPECT_THAT(probe(), Pair(1, Contains("TERMINAL FAILED no icons")));
    ASSERT_TRUE(Store().replaceDeviceSpans({.id = "phone"}, 0, {{.end = 60, .bundleID = "com.spotify.client"}}, 60));
    EXPECT_THAT(probe(),
                Pair(0, AllOf(SizeIs(7), Contains(u"com.spotify.client → Tunes"_s), Contains("TERMINAL OK icons 1"))));
}

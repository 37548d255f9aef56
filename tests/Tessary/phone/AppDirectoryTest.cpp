#include "Tessary/phone/AppDirectory.h"

#include "Tessary/phone/AppTypes.h"
#include "core/records/base/Json.h"
#include "core/records/base/NotificationCenter.h"
#include "core/records/base/Paths.h"
#include "core/records/classification/AppCatalog.h"
#include "tests/support/FakeClock.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"

#include <QBuffer>
#include <QDirIterator>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace testing;
using namespace std::chrono_literals;

namespace {

QByteArray picture(int side, const char* format = "JPEG") {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

QByteArray answerWith(const QJsonArray& results) { return Json::compact(QJsonObject{{"results", results}}); }

QStringList askedIn(const QUrl& target) { return QUrlQuery(target).queryItemValue("bundleId").split(u','); }

class AppDirectoryTest : public Test {
protected:
    AppDirectoryTest() {
        server.respond = [this](const QUrl& target) -> std::optional<HttpServer::Response> {
            if (target.path() != "/lookup")
                return files.contains(target.path()) ? std::optional(files[target.path()]) : std::nullopt;
            QJsonArray results;
            for (const QJsonObject& listing : stores[QUrlQuery(target).queryItemValue("country")]) {
                if (askedIn(target).contains(listing["bundleId"].toString()))
                    results.push_back(listing);
            }
            return HttpServer::Response{fixedAnswer.value_or(answerWith(results))};
        };
    }
    ~AppDirectoryTest() override { AppCatalog::learned.set({}); }

    void launch() {
        directory.reset();
        directory.emplace(folder, lookup, types, clock);
    }

    void usedOnPhone(const QStringList& bundleIDs) {
        std::vector<Span> spans;
        for (const QString& bundleID : bundleIDs)
            spans.push_back({.start = 100, .end = 200, .bundleID = bundleID});
        ASSERT_TRUE(store.replaceDeviceSpans({.id = "phone"}, 0, spans, 200));
    }

    // Gives the requests that it made.
    std::vector<QUrl> refresh() {
        directory->refresh(store);
        EXPECT_TRUE(eventually([&] { return !directory->running(); }));
        return std::exchange(server.targets, {});
    }

    QJsonObject listing(const QString& bundleID, const QString& artwork) const {
        return {{"bundleId", bundleID},
                {"trackName", "Name"},
                {"artworkUrl100", artwork.startsWith(u'/') ? server.address() + artwork : artwork}};
    }

    HttpServer server;
    QHash<QString, std::vector<QJsonObject>> stores;
    QHash<QString, HttpServer::Response> files{{"/art.jpg", {picture(100)}}};
    std::optional<QByteArray> fixedAnswer;

    const QTemporaryDir home;
    const QString folder = home.filePath("data/AppDirectory");
    StoreLookup lookup{.host = server.address()};
    TemporaryStore store;
    FakeClock clock{berlinTime(2025, 6, 2)};
    AppTypes types{[](const QString&) { return std::nullopt; }};
    QSignalSpy dataChanged{&NotificationCenter::shared(), &NotificationCenter::VelmoraDataChanged};
    std::optional<AppDirectory> directory;
};

TEST_F(AppDirectoryTest, LearnsNamesGenresAndIconsAndHasThemAtTheNextLaunch) {
    stores["us"] = {{{"bundleId", "com.bank"},
                     {"trackName", "Penny: Save more"},
                     {"primaryGenreName", "Finance"},
                     {"artworkUrl100", server.address() + "/art.jpg"}},
                    {{"bundleId", "com.bare"}, {"trackName", "Bare"}},
                    {{"bundleId", "com.untitled"}, {"primaryGenreName", "Games"}}};
    usedOnPhone({"com.bank", "com.bare", "com.untitled"});
    launch();
    const QSignalSpy iconsChanged(&*directory, &AppDirectory::iconsChanged);
    EXPECT_FALSE(types.lookup("com.bank"));

    directory->refresh(store);
    EXPECT_THAT(refresh(), SizeIs(2)) << "one look-up and one icon: the second refresh is dropped";
    EXPECT_EQ(dataChanged.size(), 1);
    EXPECT_EQ(iconsChanged.size(), 1);

    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(AppCatalog::learned.get(), (QHash<QString, QString>{{"com.bank", "Penny"}, {"com.bare", "Bare"}}));
        EXPECT_EQ(types.lookup("com.bank"), SiteTag::money);
        EXPECT_FALSE(types.lookup("com.untitled"));
        EXPECT_THAT(directory->icon("com.bank").availableSizes(), ElementsAre(QSize(100, 100)));
        EXPECT_TRUE(directory->icon("com.bare").isNull());

        AppCatalog::learned.set({});
        types.setGenres({});
        launch();
    }
    EXPECT_THAT(refresh(), IsEmpty());
}

TEST_F(AppDirectoryTest, AsksInBatchesAndTheAmericanStoreForTheRest) {
    QStringList bundleIDs;
    for (int number = 0; number < 120; ++number) {
        bundleIDs.push_back(u"com.app%1"_s.arg(number));
        stores[number < 118 ? "de" : "us"].push_back({{"bundleId", bundleIDs.back()}, {"trackName", "Name"}});
    }
    usedOnPhone(bundleIDs + AppCatalog::services().values());
    lookup.country = "de";
    launch();

    const auto requests = refresh();
    ASSERT_THAT(requests, ElementsAre(ResultOf(askedIn, SizeIs(50)), ResultOf(askedIn, SizeIs(50)),
                                      ResultOf(askedIn, SizeIs(20)), _));
    EXPECT_EQ(requests.back().toEncoded(), "/lookup?bundleId=com.app118,com.app119&country=us&entity=software");
    EXPECT_EQ(AppCatalog::learned.get().size(), 120);
}

TEST_F(AppDirectoryTest, OnlyTheUnknownAreAskedAgainAndOnlyAfterTwoWeeks) {
    stores["us"] = {{{"bundleId", "com.known"}, {"trackName", "Known"}}};
    usedOnPhone({"com.known", "com.unknown"});
    launch();
    refresh();

    clock.advance(14 * secondsPerDay);
    EXPECT_THAT(refresh(), IsEmpty());
    clock.advance(1);
    EXPECT_THAT(refresh(), ElementsAre(ResultOf(askedIn, ElementsAre("com.unknown"))));
    EXPECT_THAT(refresh(), IsEmpty());
    EXPECT_EQ(dataChanged.size(), 1);
}

TEST_F(AppDirectoryTest, WhatCouldNotBeAskedStaysDue) {
    stores["us"] = {{{"bundleId", "com.app"}, {"trackName", "App"}}};
    usedOnPhone({"com.app"});
    lookup.host = "http://127.0.0.1:1";
    launch();
    refresh();

    lookup.host = server.address();
    launch();
    refresh();
    EXPECT_EQ(AppCatalog::learned.get().value("com.app"), "App");
}

TEST_F(AppDirectoryTest, MalformedAnswersAndCachesTeachNothing) {
    ASSERT_TRUE(Paths::writePrivateFile(folder + "/entries2.json",
                                        R"({"com.app":{"name":"App","checked":1},"com.other":{"name":"Other"}})"));
    usedOnPhone({"com.app"});
    launch();
    for (const char* answer : {"", "<html>", "[]", R"({"results":7})", R"({"results":[{"bundleId":"com.app"}]})",
                               R"({"results":[{"bundleId":"com.app","trackName":"App"},7]})"}) {
        fixedAnswer = answer;
        clock.advance(15 * secondsPerDay);
        EXPECT_THAT(refresh(), SizeIs(1)) << answer;
        EXPECT_THAT(AppCatalog::learned.get(), IsEmpty()) << answer;
    }
    EXPECT_EQ(dataChanged.size(), 0);
}

TEST_F(AppDirectoryTest, NoIdentifierLeadsOutOfTheCache) {
    usedOnPhone({"com.asked", "../../from-the-phone", "a&country=fr", ".."});
    fixedAnswer = answerWith({listing("com.asked", "/art.jpg"), listing("../../from-the-phone", "/art.jpg"),
                              listing("../from-the-service", "/art.jpg"), listing("com.unasked", "/art.jpg")});
    launch();
    EXPECT_THAT(askedIn(refresh().at(0)), ElementsAre("com.asked"));

    QStringList written;
    for (QDirIterator file(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();)
        written.push_back(file.next());
    EXPECT_THAT(written, UnorderedElementsAre(folder + "/entries2.json", folder + "/com.asked.png"));
    EXPECT_THAT(AppCatalog::learned.get().keys(), ElementsAre("com.asked"));
}

TEST_F(AppDirectoryTest, ArtworkComesOnlyFromTheWebAndInSize) {
    const QString local = QUrl::fromLocalFile(home.filePath("private.png")).toString();
    ASSERT_TRUE(Paths::writePrivateFile(home.filePath("private.png"), picture(100, "PNG")));
    files["/moved"] = {.status = 302, .headers = "Location: /art.jpg\r\n"};
    files["/to-a-file"] = {.status = 302, .headers = "Location: " + local.toUtf8() + "\r\n"};
    files["/long"] = {picture(100).leftJustified(3 << 20)};
    files["/wide"] = {picture(2000, "PNG")};
    files["/text"] = {"Not a picture"};
    QStringList bundleIDs;
    for (const QString& artwork : QStringList{"/moved", local, "/to-a-file", "/long", "/wide", "/text"}) {
        bundleIDs.push_back(u"com.app%1"_s.arg(bundleIDs.size()));
        stores["us"].push_back(listing(bundleIDs.back(), artwork));
    }
    usedOnPhone(bundleIDs);
    launch();
    refresh();

    EXPECT_THAT(directory->icons().keys(), ElementsAre("com.app0"));
    EXPECT_EQ(AppCatalog::learned.get().size(), bundleIDs.size());
}

// Nothing else is asked for meanwhile, so that nothing else has to come in time, however busy the machine is.
TEST_F(AppDirectoryTest, AServiceThatNeverAnswersIsGivenUpAtTheTimeOut) {
    server.respond = [](const QUrl&) { return std::nullopt; };
    usedOnPhone({"com.app"});
    lookup.timeout = 100ms;
    launch();

    EXPECT_THAT(refresh(), SizeIs(1));
    EXPECT_TRUE(AppCatalog::learned.get().isEmpty());
}

TEST_F(AppDirectoryTest, QuittingDoesNotWaitForTheServiceAndRecordsNothing) {
    server.respond = [](const QUrl&) { return std::nullopt; };
    usedOnPhone({"com.app"});
    lookup.timeout = 1h;
    launch();
    directory->refresh(store);
    ASSERT_TRUE(eventually([&] { return !server.targets.empty(); }));
    directory.reset();
    EXPECT_FALSE(QFile::exists(folder + "/entries2.json"));
}

TEST_F(AppDirectoryTest, OurOwnPhoneApplicationWearsOurIcon) {
    const QIcon own(QPixmap::fromImage(QImage::fromData(picture(32))));
    QGuiApplication::setWindowIcon(own);
    const auto restore = qScopeGuard([] { QGuiApplication::setWindowIcon({}); });
    launch();
    EXPECT_EQ(directory->icon("com.halvorn.tessary").cacheKey(), own.cacheKey());
}

TEST(StoreTitles, AreCutToTheName) {
    const QString family = u"👨‍👩‍👧"_s;
    const std::pair<QString, QString> titles[]{
        {"  Notes  ", "Notes"},
        {"Penny: Save more", "Penny"},
        {"X: The app", "X: The app"},
        {"Wi-Fi Map - Hotspots", "Wi"},
        {"T-Mobile - Account", "T-Mobile"},
        {u"微信（国际版）"_s, u"微信"_s},
        {family + ", Family", family + ", Family"},
        {QString(28, u'a'), QString(28, u'a')},
        {family.repeated(40), family.repeated(28) + u'…'},
    };
    for (const auto& [title, name] : titles)
        EXPECT_EQ(StoreLookup::shortName(title), name);
}

} // namespace

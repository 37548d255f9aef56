#include "Tessary/phone/BodySync.h"

#include "Tessary/phone/SummarySync.h"
#include "core/link/Await.h"
#include "core/link/Failure.h"
#include "core/link/PhoneRole.h"
#include "core/link/key/BodyCloud.h"
#include "core/link/key/CloudFolder.h"
#include "core/link/key/KeyRecord.h"
#include "core/records/base/Paths.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"
#include "tests/support/link/FakeDiscovery.h"
#include "tests/support/link/LinkLogLines.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSettings>

using namespace DeviceLink;
using namespace testing;

namespace {

using DeviceLink::Key; // Not the matcher.
using enum TelemetryEvent::SyncResult;
using SyncError = TelemetryEvent::SyncError;

// Counts the look-ups that are over, and can be switched off or made to hang.
struct WatchedCloud : CloudFolder {
    using CloudFolder::CloudFolder;

    bool usable() const override {
        ++asked;
        hangs.wait(true);
        return reachable && CloudFolder::usable();
    }
    CloudRecord record(const QString& name) const override {
        const auto count = qScopeGuard([this] { ++lookups; });
        return CloudFolder::record(name);
    }

    std::atomic<bool> reachable = true;
    std::atomic<bool> hangs = false;
    mutable std::atomic<int> lookups = 0;
    mutable std::atomic<int> asked = 0;
};

class Receiver : public Test {
protected:
    Receiver() { QDir(folder()).removeRecursively(); }

    void beginLaunch() {
        receiver.emplace(BodySync::Services{store, settings, clock, sharedCloud, network, Telemetry::shared(),
                                            [] { return Skin(Skin::sea); }});
        receiver->onChange = [this] { ++reloads; };
    }

    void launch() {
        beginLaunch();
        ASSERT_TRUE(eventually([&] { return cloud.lookups > 0 || !log.all().isEmpty(); }));
    }

    void launchWithKey() {
        key = makeKey(cloud);
        beginLaunch();
        ASSERT_TRUE(listensWith(key));
    }

    // As the phone does it, on a computer that has not seen the key yet.
    Key keyMadeElsewhere() {
        const Key made = Key::random();
        cloud.remove({recordID});
        cloud.save({.name = recordID, .fields = {{"stages", QString::fromLatin1(made.secret().toBase64())}}});
        return made;
    }

    MacPacket deliver(std::vector<BodyDay> days) {
        return awaited(DeviceLink::exchange(network.present.at(0), key, {.bodies = std::move(days)}));
    }

    std::vector<BodyDay> nights(int count) const {
        std::vector<BodyDay> days;
        for (const QString& day : BodyCloud::lastDays(count, clock.now(), berlin()))
            days.push_back({.day = day, .asleep = 25'200, .source = "Watch"});
        return days;
    }

    qsizetype storedDays() const { return store.bodyDays(BodyCloud::lastDays(400, clock.now(), berlin())).size(); }

    bool listensWith(const Key& expected) {
        return eventually([&] { return receiver->host() && receiver->host()->key() == expected; });
    }

    LinkLogLines log;
    TemporaryStore store;
    QSettings settings{store.directory() + "/settings.conf", QSettings::IniFormat};
    FakeClock clock{berlinTime(2025, 6, 2, 12)};
    std::shared_ptr<WatchedCloud> sharedCloud = std::make_shared<WatchedCloud>(store.directory() + "/cloud");
    WatchedCloud& cloud = *sharedCloud;
    FakeDiscovery network;
    TrackedEvents events;
    Key key = Key::random();
    int reloads = 0;
    std::optional<BodySync> receiver;
};

TEST_F(Receiver, StoresADeliveryAndAnswersWithSummaries) {
    launchWithKey();
    EXPECT_EQ(network.present.at(0).name, key.tag() + u'-' + SummarySync::macID(settings).left(8));
    std::vector<BodyDay> days = nights(365);
    days.push_back({.day = "2025-06-02", .asleep = 100, .source = "Later"});

    const MacPacket reply = deliver(days);
    EXPECT_EQ(reply.stored, 366);
    EXPECT_EQ(reply.mac, SummarySync::macID(settings));
    EXPECT_TRUE(reply.sharing);
    EXPECT_THAT(reply.days, ElementsAre(AllOf(Field(&DaySummary::day, "2025-06-02"), Field(&DaySummary::skin, "sea"))));
    EXPECT_EQ(storedDays(), 365);
    EXPECT_EQ(store.bodyDays({"2025-06-02"})["2025-06-02"], days.back());
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(settings.value("bodyLastCount"), 366);
    EXPECT_EQ(settings.value("bodyLastPull").toDateTime().toSecsSinceEpoch(), clock.now());

    EXPECT_THAT(deliver({}).days, SizeIs(1));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(settings.value("bodyLastCount"), 0);
    EXPECT_THAT(events.all(), ElementsAre(TelemetryEvent::bodySync(ok, 366), TelemetryEvent::bodySync(empty, 0)));
}

TEST_F(Receiver, FollowsTheTwoSwitchesAtEachDelivery) {
    store.insertSpan({.start = clock.now() - 600, .end = clock.now(), .bundleID = "com.editor", .app = "Editor"});
    launchWithKey();
    EXPECT_THAT(deliver({}).days.at(0).apps, IsEmpty());
    settings.setValue(SummarySync::namesKey, true);
    EXPECT_THAT(deliver({}).days.at(0).apps, ElementsAre(DaySummary::Named{"Editor", 600}));
    settings.setValue(SummarySync::onKey, false);
    EXPECT_EQ(deliver(nights(2)), (MacPacket{.mac = SummarySync::macID(settings), .stored = 2, .sharing = false}));
}

TEST_F(Receiver, NeverReportsADayThatWasNotStored) {
    launchWithKey();
    ASSERT_TRUE(store.connection().exec("CREATE TRIGGER refuse BEFORE INSERT ON body_days WHEN NEW.day = '2025-01-01' "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_EQ(deliver({{.day = "2025-01-01"}}).stored, 0);
    EXPECT_EQ(reloads, 0);

    const MacPacket reply = deliver(nights(365));
    EXPECT_THAT(reply.stored, AllOf(Gt(0), Lt(365), Eq(storedDays())));
    EXPECT_EQ(store.bodyDays(BodyCloud::lastDays(int(reply.stored), clock.now(), berlin())).size(), reply.stored);
    EXPECT_EQ(reloads, 1);
    EXPECT_THAT(events.all().back(), TelemetryEvent::bodySync(fail, 365, SyncError::other));
}

TEST_F(Receiver, ListensOnlyOnceThereIsAKeyAndFollowsItsChange) {
    launch();
    ASSERT_TRUE(eventually([&] { return cloud.lookups == 1; }));
    EXPECT_FALSE(receiver->host());

    key = keyMadeElsewhere();
    receiver->expectPhone();
    ASSERT_TRUE(listensWith(key));

    const Key newKey = keyMadeElsewhere();
    receiver->expectPhone();
    ASSERT_TRUE(listensWith(newKey));
    EXPECT_THAT(network.present, SizeIs(1));
    EXPECT_THROW(deliver(nights(1)), NetworkError);
    key = newKey;
    EXPECT_EQ(deliver(nights(1)).stored, 1);
}

TEST_F(Receiver, TheCachedKeyIsEnoughAndOutlastsTheCloudAndTheListener) {
    cache(key);
    launch();
    const Host* first = receiver->host();
    ASSERT_TRUE(first);
    cloud.reachable = false;
    receiver->expectPhone();
    ASSERT_TRUE(eventually([&] { return !log.all().isEmpty(); }));
    EXPECT_TRUE(log.all().front().startsWith("Velmora link key: "));
    EXPECT_EQ(receiver->host(), first);

    emit receiver->host()->acceptError(QAbstractSocket::SocketResourceError);
    EXPECT_FALSE(receiver->host());
    EXPECT_THAT(log.all().filter("Velmora link listener: "), SizeIs(1));
    receiver->tick();
    EXPECT_EQ(deliver(nights(1)).stored, 1);
    EXPECT_THAT(events.all().front(), TelemetryEvent::bodySync(fail, 0, SyncError::network));
}

TEST_F(Receiver, LooksOftenOnlyWhileAPhoneIsExpected) {
    // Look-ups run in order, so one too many anywhere shows in the totals that follow.
    const auto ticksBringTotalTo = [this](int ticks, int total) {
        for (int tick = 0; tick < ticks; ++tick) {
            clock.advance(30);
            receiver->tick();
        }
        return eventually([&] { return cloud.lookups >= total; }) && cloud.lookups == total;
    };
    launch();
    EXPECT_TRUE(ticksBringTotalTo(19, 20)) << "at launch and at each tick of ten minutes";
    EXPECT_TRUE(ticksBringTotalTo(31, 21)) << "then after a quarter of an hour";
    receiver->expectPhone();
    EXPECT_TRUE(ticksBringTotalTo(5, 27));

    key = keyMadeElsewhere();
    EXPECT_TRUE(ticksBringTotalTo(1, 28));
    ASSERT_TRUE(listensWith(key));
    const auto port = receiver->host()->port();
    EXPECT_TRUE(ticksBringTotalTo(31, 29)) << "a listener ends the hurry";
    deliver({});
    EXPECT_EQ(receiver->host()->port(), port) << "the same key keeps its listener";
    EXPECT_EQ(cloud.lookups, 29);
}

TEST_F(Receiver, ACloudThatHangsDoesNotHoldTheLaunchNorKeepTheCachedKeyWaiting) {
    cache(key);
    cloud.hangs = true;
    beginLaunch();
    EXPECT_TRUE(listensWith(key));
    EXPECT_EQ(deliver(nights(1)).stored, 1);
    cloud.hangs = false;
    cloud.hangs.notify_all();
    ASSERT_TRUE(eventually([&] { return cloud.lookups > 0; }));
    EXPECT_TRUE(listensWith(key));
}

TEST_F(Receiver, ACloudThatHangsDoesNotHoldTheQuit) {
    cloud.hangs = true;
    beginLaunch();
    ASSERT_TRUE(eventually([&] { return cloud.asked > 0; }));
    QElapsedTimer quitting;
    quitting.start();
    receiver.reset();
    EXPECT_GT(sharedCloud.use_count(), 1) << "the quit ends while the look-up still hangs";
    // The quit waits half a second for the look-up; a bound well beyond that holds on a busy machine too.
    EXPECT_LT(quitting.elapsed(), 10'000);

    cloud.hangs = false;
    cloud.hangs.notify_all();
    EXPECT_TRUE(eventually([&] { return sharedCloud.use_count() == 1; })) << "the look-up left behind ends";
}

TEST_F(Receiver, StaysOffWithoutACloud) {
    cache(key);
    cloud.reachable = false;
    beginLaunch();
    EXPECT_FALSE(receiver->host()) << "nothing listens before the folder has said whether it can be used";
    ASSERT_TRUE(eventually([&] { return !log.all().isEmpty(); }));
    EXPECT_FALSE(receiver->host());
    EXPECT_THAT(network.present, IsEmpty());
    EXPECT_THAT(log.all(), ElementsAre("Velmora: no iCloud entitlement, phone link off"));
    receiver.reset();
    EXPECT_EQ(cloud.lookups, 0);

    log.take();
    ASSERT_TRUE(QDir(store.directory() + "/cloud").removeRecursively() &&
                Paths::writePrivateFile(store.directory() + "/cloud", {}));
    cloud.reachable = true;
    launch();
    EXPECT_FALSE(receiver->host());
    EXPECT_THAT(log.all(), ElementsAre(Truly([](const QString& line) {
                    return line.startsWith("Velmora: no iCloud entitlement, phone link off: ") &&
                           line.endsWith(": File exists");
                })));
}

} // namespace

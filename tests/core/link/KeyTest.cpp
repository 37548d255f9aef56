#include "core/link/Failure.h"
#include "core/link/key/BodyCloud.h"
#include "core/link/key/CloudFolder.h"
#include "core/link/key/KeyRecord.h"
#include "core/records/base/Configuration.h"
#include "core/records/base/Paths.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ForeignFolder.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <future>
#include <latch>

using namespace DeviceLink;
using namespace testing;

namespace {

using DeviceLink::Key; // Not the matcher.

constexpr auto othersRights = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

class LinkKey : public Test {
protected:
    LinkKey() { QDir(folder()).removeRecursively(); }

    void putRecord(const QJsonValue& secret) {
        cloud.remove({recordID});
        cloud.save({.name = recordID, .type = BodyCloud::recordType, .fields = {{u"stages"_s, secret}}});
    }

    QTemporaryDir shared;
    CloudFolder cloud{shared.path()};
};

// The expected values are those of `openssl mac -digest SHA256 -macopt hexkey:... HMAC`.
TEST_F(LinkKey, DerivesWhatThePhoneDerives) {
    const Key key = Key::fromSecret("0123456789abcdef0123456789abcdef").value();
    EXPECT_EQ(key.tag(), u"54ac7b72ba88"_s);
    EXPECT_EQ(key.preSharedKey().toHex(), "2fe56127722609960b5c8f0efee2ad5ddcca705ba0c01a83ea117e170a7c4c21");
}

TEST_F(LinkKey, OnlyACacheOfThirtyTwoBytesIsAKey) {
    EXPECT_FALSE(cachedKey());
    for (const int size : {0, 31, 32, 33}) {
        ASSERT_TRUE(Paths::writePrivateFile(cacheURL(), QByteArray(size, 'k')));
        EXPECT_EQ(cachedKey().has_value(), size == 32) << size;
    }
}

TEST_F(LinkKey, IsMadeOnceAndKeptPrivate) {
    EXPECT_FALSE(fetchKey(cloud));
    EXPECT_FALSE(QFile::exists(cacheURL()));

    const Key key = makeKey(cloud);
    EXPECT_EQ(cachedKey(), key);
    EXPECT_EQ(makeKey(cloud), key);
    const QJsonObject fields{
        {"day", "link"}, {"source", "Velmora link"}, {"stages", QString::fromLatin1(key.secret().toBase64())}};
    EXPECT_EQ(cloud.record("link-v1"), (CloudRecord{"link-v1", "BodyDay", fields}));
    for (const QString& path : {folder(), cacheURL(), shared.filePath("link-v1.json")})
        EXPECT_FALSE(QFile::permissions(path) & othersRights) << path.toStdString();
}

TEST_F(LinkKey, ItsFolderIsTheOwnersAloneOrUnused) {
    const mode_t umask = ::umask(0);
    const auto restore = qScopeGuard([umask] { ::umask(umask); });
    const auto modeOf = [](const QString& path) {
        struct stat status{};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 07777;
    };
    ASSERT_TRUE(QDir().mkpath(folder()) && ::chmod(QFile::encodeName(folder()).constData(), 0777) == 0);
    const Key key = makeKey(cloud);
    EXPECT_EQ(modeOf(folder()), 0700);
    EXPECT_EQ(modeOf(cacheURL()), 0600);

    // Someone else could read a key put there, or plant one of their own.
    const QString theirs = ForeignFolder::existing(shared.filePath("theirs"));
    ASSERT_TRUE(QDir(folder()).removeRecursively() && QFile::link(theirs, folder()));
    const auto unlink = qScopeGuard([] { QFile::remove(folder()); });
    if (ForeignFolder::canMake()) {
        ASSERT_TRUE(Paths::writePrivateFile(theirs + "/key", Key::random().secret()));
    }
    cache(key);
    EXPECT_FALSE(cachedKey());
    QFile written(theirs + "/key");
    EXPECT_FALSE(written.open(QIODevice::ReadOnly) && written.readAll() == key.secret());
    const auto ownCloud = BodyCloud::db(Configuration{});
    EXPECT_FALSE(ownCloud->usable());
    EXPECT_THAT([&] { ownCloud->record(recordID); }, ThrowsMessage<CloudError>(HasSubstr("belongs to another user")));
    EXPECT_FALSE(QFile::exists(theirs + "/cloud"));
}

TEST_F(LinkKey, ADamagedRecordIsBadDataAndSparesTheCache) {
    const Key key = makeKey(cloud);
    const QString valid = QString::fromLatin1(Key::random().secret().toBase64());
    const QJsonArray damaged{QJsonValue::Null, 7, QString::fromLatin1(QByteArray(16, 'k').toBase64()), valid + u'\n',
                             valid.chopped(1)};
    for (const QJsonValue& secret : damaged) {
        putRecord(secret);
        EXPECT_THAT([&] { fetchKey(cloud); }, ThrowsMessage<Error>("badData"));
        EXPECT_THROW(makeKey(cloud), Error);
        EXPECT_EQ(cachedKey(), key);
    }
}

TEST_F(LinkKey, AnUnreachableCloudIsNotAMissingKey) {
    ASSERT_TRUE(Paths::writePrivateFile(shared.filePath("file"), {}));
    CloudFolder unreachable(shared.filePath("file/cloud"));
    EXPECT_FALSE(unreachable.usable());
    EXPECT_THROW(fetchKey(unreachable), CloudError);
    EXPECT_THROW(makeKey(unreachable), CloudError);
    EXPECT_FALSE(cachedKey());
}

// As a shared folder mounted read-only on this computer shows it: the key that the phone made is still there to read.
TEST_F(LinkKey, AFolderThatCanOnlyBeReadGivesTheKeyAndRefusesOnlyWrites) {
    const Key key = makeKey(cloud);
    ASSERT_TRUE(QFile::remove(cacheURL()));
    const QByteArray path = QFile::encodeName(shared.path());
    ASSERT_EQ(::chmod(path.constData(), 0500), 0);
    const auto restore = qScopeGuard([&] { ::chmod(path.constData(), 0700); });
    if (::access(path.constData(), W_OK) == 0)
        GTEST_SKIP() << "whoever runs this may write anywhere";

    EXPECT_TRUE(cloud.usable());
    EXPECT_EQ(cloud.refusal(), std::nullopt);
    EXPECT_EQ(fetchKey(cloud), key);
    EXPECT_EQ(makeKey(cloud), key);
    EXPECT_EQ(cachedKey(), key);
    EXPECT_THAT([&] { cloud.remove({recordID}); }, ThrowsMessage<CloudError>(HasSubstr("cannot be written")));
    EXPECT_TRUE(QFile::exists(shared.filePath("link-v1.json")));
}

TEST_F(LinkKey, DevicesThatMakeItAtOnceAgree) {
    constexpr int deviceCount = 6;
    // No device saves before all have seen that there is no key.
    struct Racing : CloudFolder {
        using CloudFolder::CloudFolder;
        void save(const CloudRecord& record) override {
            start.arrive_and_wait();
            CloudFolder::save(record);
        }
        std::latch start{deviceCount};
    } racing(shared.path());

    std::vector<std::future<Key>> devices;
    for (int device = 0; device < deviceCount; ++device)
        devices.push_back(std::async(std::launch::async, [&] { return makeKey(racing); }));
    std::vector<Key> keys;
    for (auto& device : devices)
        keys.push_back(device.get());

    EXPECT_THAT(keys, Each(cachedKey().value()));
    EXPECT_EQ(fetchKey(cloud), keys.front());
    EXPECT_THAT(QDir(shared.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("link-v1.json"));
}

TEST_F(LinkKey, OldRecordsGoInBatchesUntilOneCannotBeDeleted) {
    struct Counting : CloudFolder {
        using CloudFolder::CloudFolder;
        std::vector<CloudError> remove(const QStringList& names) override {
            batches.push_back(names.size());
            return CloudFolder::remove(names);
        }
        std::vector<qsizetype> batches;
    } counting(shared.path());
    const Seconds now = berlinTime(2024, 3, 1, 0, 30);
    for (const char* name : {"day-2024-03-01", "mac-2024-02-29", "mac-2023-01-27", "day-2023-01-26", "link-v1"})
        cloud.save({.name = name});

    removeOldRecords(counting, now, berlin());
    EXPECT_THAT(counting.batches, ElementsAre(200, 200, 200, 200));
    EXPECT_THAT(QDir(shared.path()).entryList(QDir::Files), ElementsAre("day-2023-01-26.json", "link-v1.json"));

    counting.batches.clear();
    QDir(shared.path()).mkdir("day-2024-02-28.json");
    EXPECT_THROW(removeOldRecords(counting, now, berlin()), CloudError);
    EXPECT_THAT(counting.batches, SizeIs(1));
}

} // namespace

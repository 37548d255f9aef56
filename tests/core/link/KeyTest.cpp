#include "core/link/Failure.h"
#include "core/link/key/BodyCloud.h"
#include "core/link/key/CloudFolder.h"
#include "core/link/key/KeyRecord.h"
#include "core/records/base/Paths.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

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

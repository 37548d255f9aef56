#include "core/importers/ScratchFolder.h"

#include "core/records/base/Paths.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUuid>

#include <system_error>

namespace {

class ScratchFolderTest : public testing::Test {
protected:
    static void putHistoryIn(const QString& folder) { ASSERT_TRUE(Paths::writePrivateFile(folder + "/copy", "days")); }
    static bool holdsHistory(const QString& folder) { return QFile::exists(folder + "/copy"); }

    const QString prefix = "velmora-test-" + QUuid::createUuid().toString(QUuid::Id128);
};

} // namespace

TEST_F(ScratchFolderTest, ClearsAwayWhatAKilledProcessLeftButNothingInUse) {
    const ScratchFolder inUse(prefix, "in-use");
    putHistoryIn(inUse.path());
    const QString leftBehind = QDir::temp().filePath(prefix + "left-behind");
    putHistoryIn(leftBehind);

    const ScratchFolder next(prefix, "next");
    EXPECT_FALSE(QFile::exists(leftBehind));
    EXPECT_TRUE(holdsHistory(inUse.path()));
}

TEST_F(ScratchFolderTest, NeitherUsesNorEmptiesAPlantedLink) {
    const QTemporaryDir documents;
    putHistoryIn(documents.path());
    const QString planted = QDir::temp().filePath(prefix + "planted");
    ASSERT_TRUE(QFile::link(documents.path(), planted));

    EXPECT_THROW(ScratchFolder(prefix, "planted"), std::system_error);
    EXPECT_TRUE(holdsHistory(documents.path()));
    QFile::remove(planted);
}

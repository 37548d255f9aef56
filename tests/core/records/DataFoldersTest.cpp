#include "core/records/base/Paths.h"
#include "core/records/store/Store.h"
#include "tests/support/ForeignFolder.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

using testing::HasSubstr;

namespace {

mode_t modeOf(const QString& path) {
    struct stat status{};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 07777;
}

// Whatever Velmora makes has the mode it chose, even under a umask that takes nothing away.
class DataFolders : public testing::Test {
protected:
    DataFolders() : m_umask(::umask(0)) {}
    ~DataFolders() override { ::umask(m_umask); }

    static std::string refusal(const QString& folder) {
        try {
            const Store store(folder);
            return "opened";
        } catch (const StoreError& error) {
            return error.what();
        }
    }

    QTemporaryDir home;
    QString tessary = home.filePath("share/Tessary");

private:
    mode_t m_umask;
};

TEST_F(DataFolders, aNewStoreIsItsOwnersAlone) {
    Store store(tessary);
    ASSERT_GT(store.insertSpan({.start = 10, .end = 20}), 0);
    for (const QString& folder : {home.filePath("share"), tessary})
        EXPECT_EQ(modeOf(folder), 0700) << folder.toStdString();
    for (const QString& file : {store.fileURL(), store.fileURL() + "-wal", store.fileURL() + "-shm"})
        EXPECT_EQ(modeOf(file), 0600) << file.toStdString();
}

TEST_F(DataFolders, theOwnersFolderThatOthersCouldChangeIsBroughtBackToThem) {
    // Open, so that its journal files stay.
    Store earlier(tessary);
    earlier.insertSpan({.start = 10, .end = 20});
    const QString file = tessary + "/tessary.sqlite";
    ASSERT_EQ(::chmod(QFile::encodeName(tessary).constData(), 0777), 0);
    for (const QString& each : {file, file + "-wal", file + "-shm"})
        ASSERT_EQ(::chmod(QFile::encodeName(each).constData(), 0666), 0);

    const Store store(tessary);
    EXPECT_EQ(modeOf(tessary), 0700);
    for (const QString& each : {file, file + "-wal", file + "-shm"})
        EXPECT_EQ(modeOf(each), 0600) << each.toStdString();
    EXPECT_EQ(store.spans(0, 100).size(), 1U);
}

// Closing a descriptor of the database drops every lock that SQLite holds on the file in this process. Another
// program can then take the journal away from under the connection, and what that writes next is seen by no one.
TEST_F(DataFolders, aSecondConnectionLeavesTheFirstItsLocks) {
    Store first(tessary);
    ASSERT_GT(first.insertSpan({.start = 10, .end = 20}), 0);
    const Store second(tessary);

    // As the person's own script might, or a backup.
    QProcess reader;
    const QString read =
        u"import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute('SELECT * FROM spans'); c.close()"_s;
    reader.start(u"python3"_s, {u"-c"_s, read, first.fileURL()});
    ASSERT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << reader.readAllStandardError().toStdString();
    ASSERT_GT(first.insertSpan({.start = 30, .end = 40}), 0);
    EXPECT_EQ(Store::reading(tessary).spans(0, 100).size(), 2U);
}

TEST_F(DataFolders, aLinkIsFollowedOnlyToAFolderOfTheOwners) {
    const QString own = home.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkdir(own) && ::chmod(QFile::encodeName(own).constData(), 0777) == 0);
    ASSERT_TRUE(QDir().mkpath(home.filePath("share")) && QFile::link(own, tessary));
    EXPECT_EQ(refusal(tessary), "opened");
    EXPECT_EQ(modeOf(own), 0700);
    EXPECT_TRUE(QFile::exists(own + "/tessary.sqlite"));
    // Only the store's own files must not be links, not the folders on the way to them.
    EXPECT_NO_THROW(Store::reading(tessary));
    EXPECT_TRUE(Sqlite::Connection(tessary + "/tessary.sqlite", Sqlite::Connection::Mode::existing).isOpen());

    const QString foreign = ForeignFolder::existing(home.filePath("theirs"));
    ASSERT_FALSE(foreign.isEmpty());
    const mode_t before = modeOf(foreign);
    ASSERT_TRUE(QFile::remove(tessary) && QFile::link(foreign, tessary));
    EXPECT_THAT(refusal(tessary), HasSubstr("Tessary belongs to another user"));
    EXPECT_FALSE(QFile::exists(foreign + "/tessary.sqlite"));
    EXPECT_EQ(modeOf(foreign), before);
}

// SQLite would wait for ever in the open of a FIFO as its journal, and fail at every write on a folder.
TEST_F(DataFolders, aStoreOrJournalThatIsNoFileIsRefusedWithoutWaitingOnIt) {
    const QString file = tessary + "/tessary.sqlite";
    for (const QString& ending : {u"-wal"_s, u"-shm"_s, u""_s, u"-journal"_s}) {
        for (const bool isFolder : {false, true}) {
            SCOPED_TRACE((ending + (isFolder ? " as a folder" : " as a FIFO")).toStdString());
            ASSERT_TRUE(QDir(tessary).removeRecursively() && QDir().mkpath(tessary));
            if (!ending.isEmpty()) {
                ASSERT_GT(Store(tessary).insertSpan({.start = 10, .end = 20}), 0);
            }
            QFile::remove(file + ending);
            ASSERT_TRUE(isFolder ? QDir().mkdir(file + ending)
                                 : ::mkfifo(QFile::encodeName(file + ending).constData(), 0600) == 0);
            EXPECT_THAT(refusal(tessary), HasSubstr("is not a file"));
            EXPECT_THROW(Store::reading(tessary), StoreError);
        }
    }
}

// Whatever the link leads to, SQLite would make the journal's files beside it with the mode that file has there.
TEST_F(DataFolders, aStoreOrJournalFileThatIsALinkIsRefusedAndNothingIsWrittenThroughIt) {
    const QString open = home.filePath("open");
    ASSERT_TRUE(QDir().mkdir(open) && ::chmod(QFile::encodeName(open).constData(), 0755) == 0);
    const QString file = tessary + "/tessary.sqlite";
    for (const QString& ending : {u""_s, u"-wal"_s, u"-shm"_s}) {
        SCOPED_TRACE(ending.toStdString());
        ASSERT_TRUE(QDir(tessary).removeRecursively() && QDir().mkpath(tessary));
        const QString target = open + "/x.sqlite" + ending;
        ASSERT_TRUE(QFile::link(target, file + ending));
        EXPECT_THAT(refusal(tessary), HasSubstr("is a link"));
        EXPECT_EQ(QDir(open).entryList(QDir::Files | QDir::Hidden), QStringList())
            << "a dangling link is not made good";
        ASSERT_TRUE(QFile::remove(file + ending));
    }

    // Put in the file's place while it is open.
    ASSERT_TRUE(QDir(tessary).removeRecursively());
    Store store(tessary);
    ASSERT_GT(store.insertSpan({.start = 10, .end = 20}), 0);
    ASSERT_FALSE(store.followFile({}));
    const QString copy = open + "/x.sqlite";
    ASSERT_TRUE(store.connection().exec(("VACUUM INTO '" + copy + "'").toUtf8().constData()));
    ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(copy, file + ".new") &&
                ::rename(QFile::encodeName(file + ".new").constData(), QFile::encodeName(file).constData()) == 0);
    EXPECT_FALSE(store.followFile({}));
    EXPECT_THAT(store.unwritable().value_or("").toStdString(), HasSubstr("is a link"));
    EXPECT_EQ(store.insertSpan({.start = 30, .end = 40}), -1);
    EXPECT_EQ(QDir(open).entryList(QDir::Files | QDir::Hidden), QStringList{"x.sqlite"});
    EXPECT_EQ(modeOf(copy), 0644);
    auto rows = Sqlite::Connection(copy, Sqlite::Connection::Mode::immutable).query("SELECT COUNT(*) FROM spans");
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.integer(0), 1);
}

TEST_F(DataFolders, aFolderOfSomeoneElseIsRefusedAndLeftAsItIs) {
    if (!ForeignFolder::canMake())
        GTEST_SKIP() << "only root can give a folder to another user";
    ASSERT_TRUE(QDir().mkpath(home.filePath("share")));
    const auto theirs = ForeignFolder::make(tessary, 0777);
    ASSERT_TRUE(theirs);
    EXPECT_THAT(refusal(tessary), HasSubstr("Tessary belongs to another user"));
    EXPECT_EQ(modeOf(tessary), 0777);

    // A folder of one's own is no better where its owner could swap it for another.
    const auto around = ForeignFolder::make(home.filePath("around"), 0777);
    ASSERT_TRUE(around && QDir().mkdir(*around + "/mine"));
    ASSERT_TRUE(QDir(tessary).removeRecursively() && QFile::link(*around + "/mine", tessary));
    EXPECT_THAT(refusal(tessary), HasSubstr("which belongs to another user"));
    EXPECT_FALSE(QFile::exists(*around + "/mine/tessary.sqlite"));
}

} // namespace

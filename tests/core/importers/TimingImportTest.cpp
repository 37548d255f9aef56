#include "core/importers/TimingImport.h"

#include "core/records/store/Sqlite.h"
#include "tests/support/Testing.h"
#include "tests/support/imports/ForeignHome.h"

#include <QDir>
#include <QStorageInfo>

using testing::ElementsAre;

namespace {

class TimingImportTest : public testing::Test {
protected:
    TimingImportTest() { qputenv("TMPDIR", QFile::encodeName(home.path("tmp/"))); }
    ~TimingImportTest() override {
        EXPECT_TRUE(QDir::temp().isEmpty()) << "a copy was left behind";
        previousTemp.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", previousTemp);
    }

    static std::vector<Span> read(Seconds before = 1e9) {
        return TimingImport::spans(TimingImport::defaultURL(), before);
    }

    static auto failsWith(TimingImport::ReadError::Reason reason) {
        return testing::Throws<TimingImport::ReadError>(testing::Property(&TimingImport::ReadError::reason, reason));
    }

    const QByteArray previousTemp = qgetenv("TMPDIR");
    const ForeignHome home;
};

} // namespace

TEST_F(TimingImportTest, ReadsTheRowsBeforeTheImportPoint) {
    home.writeTiming({{.start = 300, .end = 900, .bundleID = "web", .title = "", .url = "https://www.a.test/x"},
                      {.start = 100, .end = 150, .bundleID = "edit", .app = "Editor", .title = "n", .url = "/n.txt"},
                      {.start = 153, .end = 200, .bundleID = "edit", .title = "n"},
                      {.start = 210, .end = 220, .bundleID = "deleted"},
                      {.start = 230, .end = 230, .bundleID = "empty"},
                      {.start = -1e300, .end = 240, .bundleID = "absurd"},
                      {.start = 500, .end = 600, .bundleID = "late"}});
    home.runSql(ForeignHome::timing, "UPDATE AppActivity SET isDeleted = 1 WHERE startDate = 210");

    EXPECT_THAT(read(500),
                ElementsAre(Span{.start = 100, .end = 200, .bundleID = "edit", .app = "Editor", .title = "n"},
                            Span{.start = 300,
                                 .end = 500,
                                 .bundleID = "web",
                                 .title = "",
                                 .url = "https://www.a.test/x",
                                 .domain = "a.test"}));
}

TEST_F(TimingImportTest, ReadsARunningTrackersJournalWithoutTouchingIt) {
    home.writeTiming({{.start = 100, .end = 150, .bundleID = "a"}});
    const Sqlite::Connection tracker(home.path(ForeignHome::timing), Sqlite::Connection::Mode::existing);
    ASSERT_TRUE(tracker.exec("PRAGMA journal_mode = WAL; UPDATE AppActivity SET endDate = 160; BEGIN EXCLUSIVE"));
    const auto files = [&] { return home.read(ForeignHome::timing) + home.read(ForeignHome::timing + "-wal"); };
    const QByteArray before = files();

    EXPECT_THAT(read(), ElementsAre(Span{.start = 100, .end = 160, .bundleID = "a"}));
    EXPECT_TRUE(files() == before);
}

TEST_F(TimingImportTest, KeepsTheRowsBeforeADamagedPageAndFailsOnlyWhenNothingCanBeAsked) {
    using enum TimingImport::ReadError::Reason;
    const auto attempt = [] { read(); };
    EXPECT_THAT(attempt, failsWith(missing));

    std::vector<Span> rows;
    for (Seconds t = 0; t < 200'000; t += 10)
        rows.push_back({.start = t, .end = t + 1, .bundleID = "a"});
    home.writeTiming(rows);
    EXPECT_EQ(read().size(), rows.size());

    // A page in the middle of the activity table, overwritten.
    constexpr qsizetype pageSize = 4096;
    QByteArray file = home.read(ForeignHome::timing);
    const qsizetype middle = file.size() / pageSize / 2 * pageSize;
    file.replace(middle, pageSize, QByteArray(pageSize, '\xff'));
    home.write(ForeignHome::timing, file);
    const std::vector<Span> kept = read();
    ASSERT_GT(kept.size(), rows.size() / 4);
    ASSERT_LT(kept.size(), rows.size());
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), rows.begin())) << "the rows before the damage, in order";

    home.write(ForeignHome::timing, "no database");
    EXPECT_THAT(attempt, failsWith(unreadable));
    home.writePipe(ForeignHome::timing + "-wal");
    EXPECT_THAT(attempt, failsWith(unreadable));
}

// Sparse, so that it is larger than the disk would hold while taking up nothing of it.
TEST_F(TimingImportTest, ADatabaseLargerThanTheTemporaryFolderCouldHoldIsRefusedBeforeItIsCopied) {
    home.writeTiming({{.start = 300, .end = 900, .bundleID = "a"}});
    QFile file(home.path(ForeignHome::timing));
    const qint64 free = QStorageInfo(home.path(ForeignHome::timing)).bytesAvailable();
    ASSERT_GT(free, 0);
    ASSERT_TRUE(file.resize(free + (qint64{1} << 30)));
    EXPECT_THAT([] { read(); }, failsWith(TimingImport::ReadError::Reason::unreadable));
}

TEST(TimingImport, JoinsOnlyWhatCarriesOnInTheSameWindow) {
    const Span first{.start = 10, .end = 20, .bundleID = "a", .title = "t"};
    const std::pair<Span, std::optional<Seconds>> cases[] = {
        {{.start = 24.9, .end = 30, .bundleID = "a", .app = "renamed", .title = "t"}, 30},
        {{.start = 12, .end = 15, .bundleID = "a", .title = "t"}, 20},
        {{.start = 25, .end = 30, .bundleID = "a", .title = "t"}, std::nullopt},
        {{.start = 9, .end = 30, .bundleID = "a", .title = "t"}, std::nullopt},
        {{.start = 20, .end = 30, .bundleID = "b", .title = "t"}, std::nullopt},
        {{.start = 20, .end = 30, .bundleID = "a"}, std::nullopt},
        {{.start = 20, .end = 30, .bundleID = "a", .title = "t", .url = "http://a"}, std::nullopt},
    };
    for (const auto& [second, joinedEnd] : cases) {
        const Span joined{.start = 10, .end = joinedEnd.value_or(0), .bundleID = "a", .title = "t"};
        EXPECT_EQ(TimingImport::merge({first, second}), joinedEnd ? std::vector{joined} : (std::vector{first, second}));
    }
}

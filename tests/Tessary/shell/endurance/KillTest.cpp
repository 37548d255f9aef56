// Kills the application at random moments of its work. scripts/kills does it many more times.

#include "Tessary/importing/HistoryImport.h"
#include "Tessary/importing/ImportState.h"
#include "Tessary/settings/SettingsServices.h"
#include "Tessary/shell/AppDelegate.h"
#include "tests/core/records/Databases.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/generator/RecordGenerator.h"
#include "tests/support/imports/ForeignHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QThread>

namespace {

constexpr int recordedDays = 14;
const QString secretApp = u"a.Diary"_s;
const QString secretTitle = u"dear diary"_s;

int killsPerTest() { return std::max(qEnvironmentVariableIntValue("VELMORA_KILLS"), 3); }

QString firstRow(const Store& store, std::string_view sql, auto... values) {
    auto row = store.connection().query(sql, values...);
    return row.next() ? row.text(0) : u"unreadable"_s;
}

// One life of the program, from its first sample until it is killed.
class Victim {
public:
    Victim(const QString& folder, Seconds now, const QStringList& action) {
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QCoreApplication::applicationDirPath() + "/workload",
                        QStringList{folder, QString::number(now, 'f', 0)} + action);
        EXPECT_TRUE(m_process.waitForReadyRead(60'000));
    }
    ~Victim() { kill(); }

    // Gives the time of the last sample that it is known to have taken.
    Seconds kill() {
        m_process.kill();
        m_process.waitForFinished();
        return m_process.readAll().trimmed().split('\n').last().toDouble();
    }

private:
    QProcess m_process;
};

class Kills : public testing::Test {
protected:
    const Seconds launch = berlinTime(2025, 6, 18, 15);
    ForeignHome home;
    TemporaryStore original;

    void SetUp() override {
        ASSERT_TRUE(RecordGenerator(berlin()).fill(original, recordedDays, launch - secondsPerHour));
        ASSERT_TRUE(original.connection().run(
            "UPDATE spans SET bundle_id=?, title=? WHERE id % 3 = 0 AND device IS NULL", secretApp, secretTitle));
        ASSERT_TRUE(original.setMeta(ImportState::history, ImportState::missing));
    }

    // All that an operation may change of what was there before the launch.
    QString state(const Store& store) const {
        return firstRow(
            store,
            "SELECT json_array(COUNT(*), ROUND(TOTAL(end - start)), COUNT(title), COUNT(bundle_id),"
            " (SELECT TOTAL(keys) FROM input_minutes WHERE minute < ?1 / 60), (SELECT COUNT(*) FROM body_days),"
            " (SELECT v FROM meta WHERE k='hidden_apps'), (SELECT v FROM meta WHERE k='timing_import')) "
            "FROM spans WHERE start < ?1",
            launch);
    }

    QString freshCopy() {
        EXPECT_TRUE(original.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)"));
        m_copy.emplace();
        EXPECT_TRUE(QFile::copy(original.fileURL(), m_copy->filePath(QFileInfo(original.fileURL()).fileName())));
        return m_copy->path();
    }

    // `check` gets the store as the kill left it, and the time of the last sample.
    void killWithin(qint64 milliseconds, const QStringList& action, const std::function<void(Store&, Seconds)>& check) {
        for (int kill = 0; kill < killsPerTest() && !HasFailure(); ++kill) {
            const QString folder = freshCopy();
            // Each in a share of the time of its own, so that even a few reach every phase.
            const double delay = (kill + QRandomGenerator::global()->generateDouble()) / killsPerTest() * milliseconds;
            SCOPED_TRACE(testing::Message() << "killed after " << delay << " ms");
            Victim victim(folder, launch, action);
            QThread::usleep(truncated(delay * 1000));
            const Seconds lastSample = victim.kill();

            Store store(folder);
            EXPECT_EQ(firstRow(store, "PRAGMA integrity_check"), "ok");
            check(store, lastSample);
        }
    }

    void expectNextLaunchToRecord(Store& store) const {
        QSettings settings(store.directory() + "/settings", QSettings::IniFormat);
        FakeClock clock(launch + 365 * secondsPerDay);
        FakeDesktop desktop;
        desktop.show("a.Mail");
        AppDelegate delegate(store, settings, clock, desktop.facilities());
        delegate.applicationDidFinishLaunching();
        const SettingsServices services = delegate.settingsServices();
        ASSERT_TRUE(eventually([&] { return services.rules.isIdle() && services.imports.isIdle(); }));
        clock.advance(5);
        delegate.applicationWillTerminate();
        EXPECT_EQ(store.spans(clock.now() - 5, clock.now()).size(), 1U);
    }

    // What a launch does by itself it must also finish after a kill; what the person asked for may not have begun.
    void expectAllOrNone(const QStringList& action) {
        const QString before = state(original);
        const auto [after, milliseconds] = undisturbed(action, before);
        int done = 0;
        killWithin(milliseconds, action, [&, after = after](Store& store, Seconds) {
            const QString left = state(store);
            EXPECT_THAT(left, testing::AnyOf(before, after));
            done += left == after;

            expectNextLaunchToRecord(store);
            EXPECT_EQ(state(store), action.isEmpty() ? after : left);
            const bool isStored = firstRow(store, "SELECT COUNT(*) FROM spans WHERE title=?", secretTitle) != "0";
            EXPECT_EQ(isOnDisk(store, secretTitle.toUtf8()), isStored);
        });
        std::cout << done << " of " << killsPerTest() << " kills came after the commit\n";
    }

private:
    // The state that the operation leads to, and how long it takes with the rebuilding of the file.
    std::pair<QString, qint64> undisturbed(const QStringList& action, const QString& before) {
        const Store store(freshCopy());
        const Victim victim(store.directory(), launch, action);
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(
            eventually([&] { return state(store) != before && firstRow(store, "PRAGMA user_version") == "0"; }));
        return {state(store), timer.elapsed()};
    }

    std::optional<QTemporaryDir> m_copy;
};

TEST_F(Kills, recordingKeepsEverySampleThatWasTaken) {
    killWithin(400, {}, [&](Store& store, Seconds lastSample) {
        EXPECT_EQ(state(store), state(original));
        Seconds reached = launch;
        for (const Span& span : store.spans(launch, launch + secondsPerDay)) {
            EXPECT_EQ(span.start, reached);
            reached = span.end;
        }
        EXPECT_GE(reached, lastSample);
        expectNextLaunchToRecord(store);
    });
}

TEST_F(Kills, anImportIsAllOrNone) {
    // It takes the place of the first of the recorded days, and adds those before them.
    const Seconds since = berlin().addDays(launch, 1 - recordedDays / 2);
    ASSERT_TRUE(ImportState::noteRecordingStart(original, since));
    std::vector<Span> history;
    for (int back = 2 * recordedDays; back >= recordedDays / 2; --back)
        std::ranges::copy(RecordGenerator(berlin()).day(berlin().date(launch).addDays(-back)).mac,
                          std::back_inserter(history));
    home.writeTiming(history);
    expectAllOrNone({});
}

TEST_F(Kills, thePassAtLaunchIsAllOrNone) {
    ASSERT_TRUE(TrackingRules{.hiddenApps = {secretApp}}.save(original));
    expectAllOrNone({});
}

TEST_F(Kills, aNewRuleAndItsPassAreAllOrNone) { expectAllOrNone({"hide", secretApp}); }

TEST_F(Kills, deletingEverythingIsAllOrNone) { expectAllOrNone({"delete"}); }

} // namespace

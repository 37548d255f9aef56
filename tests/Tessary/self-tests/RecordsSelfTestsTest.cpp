#include "core/records/store/Store.h"
#include "tests/Tessary/self-tests/SelfTestRun.h"
#include "tests/support/FakeClock.h"

#include <QDir>
#include <QProcess>

using namespace testing;

namespace {

class RecordsSelfTests : public Test {
protected:
    RecordsSelfTests() { QDir(Paths::storeFolder()).removeRecursively(); }
    ~RecordsSelfTests() override { QDir(Paths::storeFolder()).removeRecursively(); }

    static Seconds june(int day, int hour, int minute = 0) { return berlinTime(2025, 6, day, hour, minute); }

    const FakeClock clock{june(30, 12)};
};

} // namespace

TEST_F(RecordsSelfTests, TheTypesDumpListsWhatIsLeftUntyped) {
    const QString chrome = u"com.google.Chrome"_s;
    std::vector<Span> spans{
        {.start = june(1, 8), .end = june(1, 12, 59), .bundleID = u"com.microsoft.VSCode"_s, .app = u"Code"_s},
        {.start = june(2, 8), .end = june(2, 10), .bundleID = chrome, .app = u"Chrome"_s},
        {.start = june(2, 10), .end = june(2, 18), .kind = Span::Kind::idle, .bundleID = chrome},
        {.start = june(3, 8), .end = june(3, 8, 50), .bundleID = u"zz.qq"_s, .app = u"Odd Thing"_s},
        {.start = june(3, 8) - 100 * secondsPerDay, .end = june(3, 9) - 100 * secondsPerDay, .bundleID = chrome}};
    for (int day = 4; day < 30; ++day)
        spans.push_back(
            {.start = june(day, 8), .end = june(day, 8, 1) + day, .bundleID = chrome, .domain = u"q%1.zz"_s.arg(day)});
    ASSERT_TRUE(Store().insertSpans(spans));

    const SelfTestRun run({u"--findings-selftest"_s, u"--types-dump"_s}, clock);

    EXPECT_THAT(run.lines.mid(0, 5), ElementsAre("TYPE work 4", "TYPE browser 2", "TYPE other 1",
                                                 "APP zz.qq Odd Thing 50", "SITE q29.zz 1"));
    EXPECT_EQ(run.lines.filter(u"SITE "_s).size(), 25);
    EXPECT_EQ(run.lines.last(), "BROWSER_NO_DOMAIN_H 2");
    EXPECT_EQ(run.status, 0);
}

TEST_F(RecordsSelfTests, TheFindingsTableHasADayALineAndThenTheFindings) {
    Store store;
    for (int day = 20; day < 30; ++day)
        store.insertSpan({.start = june(day, 20), .end = june(day, 22), .bundleID = u"com.microsoft.VSCode"_s});
    ASSERT_TRUE(store.upsertBody(
        {.day = u"2025-06-29"_s, .asleep = 27000, .hrv = 48.9, .activity = BodyDay::Activity{.steps = 12345.6}}, 0));
    ASSERT_TRUE(store.upsertBody({.day = u"2025-06-30"_s, .sleepStart = june(29, 23, 31)}, 0));

    const SelfTestRun run({u"--findings-selftest"_s}, clock);

    ASSERT_EQ(run.lines.size(), 30);
    EXPECT_EQ(run.lines[0], "2025-06-02 screens 0m phone 0m off 0m slept-before - hrv - bed - late - steps -");
    EXPECT_THAT(
        run.lines.mid(27).replaceInStrings(u"\u202f"_s, u" "_s),
        ElementsAre("2025-06-29 screens 2h phone 0m off 22h slept-before 7h 30m hrv 48 bed 11:30 PM late 22.0 "
                    "steps 12345",
                    "FINDING window | Most of your long making stretches happen between 8:00 PM and 10:00 PM. | ",
                    "TERMINAL OK"));
    EXPECT_EQ(run.status, 0);
}

TEST_F(RecordsSelfTests, TheProgramNeedsNoDisplayAndFailsOnAStoreThatItCannotOpen) {
    const auto run = [](const QString& name) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + u"/velmora"_s, {name});
        program.waitForFinished();
        return std::pair(program.exitCode(), program.readAllStandardOutput().toStdString());
    };
    EXPECT_THAT(run(u"--findings-selftest"_s), Pair(0, EndsWith("\nTERMINAL OK\n")));

    ASSERT_TRUE(QDir(Paths::storeFolder()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(Paths::storeFolder() + u"/tessary.sqlite"_s));
    for (const QString& name : {u"--findings-selftest"_s, u"--types-dump"_s})
        EXPECT_THAT(run(name), Pair(1, StartsWith("TERMINAL FAILED ")));
}

#include "tests/Tessary/self-tests/SelfTestRun.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TemporaryStore.h"

#include <QRegularExpression>

namespace {

const FakeClock afternoon(berlinTime(2025, 6, 18, 15));

// What is timed, from the lines that end in milliseconds at their column.
QStringList timed(const SelfTestRun& run) {
    static const QRegularExpression line(u"^(.{27}|OPEN.{24})[ \\d]{6}\\.\\d ms$"_s);
    QStringList names;
    for (const QString& text : run.lines.filter(line))
        names << line.match(text).captured(1).trimmed();
    return names;
}

TEST(PerfCheck, TimesEveryStepAndEverythingThatTheWindowWaitsFor) {
    TemporaryStore store;
    ASSERT_TRUE(store.insertSpans({{.start = berlinTime(2025, 6, 16, 9), .end = berlinTime(2025, 6, 16, 12)}}));
    const SelfTestRun run({"--perf-selftest", store.directory()}, afternoon);

    EXPECT_THAT(timed(run).mid(0, 10),
                testing::ElementsAre("one day query", "day row", "menu bar ledger", "figure (28 days)", "year",
                                     "all days", "one month detail", "launch privacy pass", "patterns facts",
                                     "OPEN main thread blocked"));
    EXPECT_THAT(timed(run).mid(10), testing::UnorderedElementsAre("OPEN figure", "OPEN detail", "OPEN sidebar",
                                                                  "OPEN year", "OPEN patterns"));

    // A busy machine may miss the limits, so the verdict is held against the times that were printed.
    const auto milliseconds = [&](const QString& name) {
        return run.lines.filter(name).at(0).chopped(3).right(8).toDouble();
    };
    const bool inTime = milliseconds("OPEN main thread blocked") <= 100 && milliseconds("OPEN figure") <= 1000;
    EXPECT_EQ(run.lines.last(), inTime ? "TERMINAL OK" : "TERMINAL FAILED too slow");
    EXPECT_EQ(run.status, inTime ? 0 : 1);
}

TEST(PerfCheck, FailsWhenThePatternsNeverCome) {
    const TemporaryStore empty;
    const SelfTestRun run({"--perf-selftest", empty.directory()}, afternoon);

    EXPECT_FALSE(timed(run).contains("OPEN patterns"));
    EXPECT_EQ(run.lines.last(), "TERMINAL FAILED too slow");
    EXPECT_EQ(run.status, 1);
}

} // namespace

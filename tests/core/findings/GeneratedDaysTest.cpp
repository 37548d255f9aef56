#include "core/findings/Findings.h"
#include "core/records/classification/Classifier.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/generator/RecordGenerator.h"

#include <QRegularExpression>

using namespace testing;

namespace {

std::vector<DayFacts> generate(Store& store, int days, Seconds now, RecordGenerator::Options options = {}) {
    EXPECT_TRUE(RecordGenerator(berlin(), options).fill(store, days + 1, now));
    return Findings::facts(store, days, now, berlin(), Classifier::builtin());
}

QStringList findingsOf(RecordGenerator::Options options) {
    TemporaryStore store;
    const auto facts = generate(store, 28, berlinTime(2025, 6, 18, 15), options);
    EXPECT_EQ(Findings::workdays(facts), 28);

    QStringList told;
    for (const Finding& finding : Findings::compute(facts, 8))
        told.append(finding.id + u' ' + finding.headline);
    return told;
}

} // namespace

TEST(GeneratedDays, ThePlantedPatternIsFound) {
    const QStringList told = findingsOf({.plantedPattern = true});

    for (const char* pattern : {"late:sleep .* you sleep .* less", "screen-bed:sleep .* you sleep 1h.* less",
                                "short-night:phone .* more on your iPhone", "window .* between (9|10):00.AM"})
        EXPECT_EQ(told.filter(QRegularExpression(QString::fromUtf8(pattern))).size(), 1)
            << pattern << " in\n"
            << told.join(u'\n').toStdString();
}

TEST(GeneratedDays, DaysWithoutAPatternGiveNoFinding) {
    for (const qint64 seed : {1, 2, 3})
        EXPECT_THAT(findingsOf({.seed = seed, .plantedPattern = false}), IsEmpty()) << seed;
}

TEST(GeneratedDays, FactsAgreeWithEachDayReadByItselfWhenTheClocksChange) {
    for (const Seconds now : {berlinTime(2025, 4, 2, 0, 30), berlinTime(2025, 10, 28, 12)}) {
        TemporaryStore store;
        for (const DayFacts& day : generate(store, 5, now)) {
            const Seconds next = berlin().addDays(day.start, 1);
            const auto working = store.spans(day.start + Findings::dayCut, std::min(now, next + Findings::dayCut));
            EXPECT_EQ(day.ledger, Ledger::load(store, day.start, next, now, berlin()));
            EXPECT_EQ(day.metrics, Metrics::compute(working, Classifier::builtin()));
        }
    }
}

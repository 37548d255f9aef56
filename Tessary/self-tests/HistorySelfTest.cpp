#include "Tessary/self-tests/FactItems.h"
#include "Tessary/self-tests/SelfTest.h"
#include "core/analysis/day/Narrator.h"
#include "core/findings/Findings.h"
#include "core/importers/ScratchFolder.h"
#include "core/importers/usage/History.h"
#include "core/link/key/BodyCloud.h"
#include "core/records/classification/Classifier.h"
#include "core/records/store/Store.h"
#include "core/records/text/Fmt.h"

#include <QCoreApplication>

namespace {

constexpr int healthDayCount = 30;
constexpr int dayCount = 28;
constexpr int findingCount = 3;

bool copyHealthDays(const Store& from, Store& to, Seconds now, const Calendar& calendar) {
    const auto days = from.bodyDays(BodyCloud::lastDays(healthDayCount, now, calendar));
    return std::all_of(days.begin(), days.end(), [&](const BodyDay& day) { return to.upsertBody(day, now); });
}

void printComparison(Report& report, const Store& history, const Store& own, Seconds now, const Calendar& calendar) {
    const auto since = own.firstSpanStart();
    if (!since)
        return;
    const DayMetrics imported = Metrics::compute(history.spans(*since, now), Classifier::builtin());
    const DayMetrics sampled = Metrics::compute(own.spans(*since, now), Classifier::builtin());
    report.line("COMPARE since", Narrator::clock(*since, calendar), "history active",
                Fmt::duration(imported.activeSeconds), "deep", Fmt::duration(imported.deepSeconds), "sw",
                imported.switches, "| collector active", Fmt::duration(sampled.activeSeconds), "deep",
                Fmt::duration(sampled.deepSeconds), "sw", sampled.switches);
}

void printDay(Report& report, const DayFacts& day, const Calendar& calendar) {
    report.line(BodyDay::key(day.start, calendar), Fmt::duration(day.metrics.activeSeconds), "deep",
                Fmt::duration(day.metrics.deepSeconds), "sw/h", truncated(day.metrics.switchesPerActiveHour()), "late",
                FactItems::lateEnd(day), "screens", Fmt::duration(day.ledger.screens), "phone", FactItems::phone(day),
                "bed", FactItems::bedtime(day));
}

} // namespace

void SelfTests::history(const SelfTest& test) {
    const Seconds now = test.clock.now();
    const Calendar calendar = test.clock.calendar();
    const std::vector<Biome::Event> events = Biome::readEvents();
    const std::vector<Span> spans = History::spans(events, now);

    const ScratchFolder folder(u"velmora-selftest-"_s, QString::number(QCoreApplication::applicationPid()));
    Store history(folder.path());
    const Store own;
    if (!history.insertSpans(spans) || !copyHealthDays(own, history, now, calendar))
        return test.report.failed(u"not stored"_s);

    printComparison(test.report, history, own, now, calendar);
    const auto facts = Findings::facts(history, dayCount, now, calendar, Classifier::builtin());
    test.report.line("events", events.size(), "spans", spans.size(), "active",
                     std::ranges::count(spans, Span::Kind::active, &Span::kind), "workdays", Findings::workdays(facts));
    for (const DayFacts& day : facts)
        printDay(test.report, day, calendar);
    for (const Finding& finding : Findings::compute(facts, findingCount))
        test.report.line("FINDING", finding.headline, "|", finding.detail);
    test.report.ok();
}

#include "Tessary/self-tests/FactItems.h"
#include "Tessary/self-tests/SelfTest.h"
#include "core/findings/Findings.h"
#include "core/records/classification/Classifier.h"
#include "core/records/store/Store.h"
#include "core/records/text/Fmt.h"

namespace {

constexpr int dayCount = 28;
constexpr int findingCount = 3;

std::optional<qint64> whole(std::optional<double> value) {
    return value ? std::optional(truncated<qint64>(*value)) : std::nullopt;
}

OptionalText sleptBefore(const DayFacts& day) {
    return day.body ? OptionalText(Fmt::duration(day.body->asleep)) : std::nullopt;
}

} // namespace

void SelfTests::findings(const SelfTest& test) {
    const Store store;
    const Calendar calendar = test.clock.calendar();
    const auto facts = Findings::facts(store, dayCount, test.clock.now(), calendar, Classifier::builtin());

    for (const DayFacts& day : facts) {
        test.report.line(BodyDay::key(day.start, calendar), "screens", Fmt::duration(day.ledger.screens), "phone",
                         FactItems::phone(day), "off", Fmt::duration(day.ledger.offScreen()), "slept-before",
                         sleptBefore(day), "hrv", whole(day.hrv()), "bed", FactItems::bedtime(day), "late",
                         FactItems::lateEnd(day), "steps", whole(day.steps()));
    }
    for (const Finding& finding : Findings::compute(facts, findingCount))
        test.report.line("FINDING", finding.id, "|", finding.headline, "|", finding.detail);
    test.report.ok();
}

#include "Tessary/main-window-model/loads/PatternLoads.h"

#include "core/findings/Findings.h"
#include "core/records/classification/Classifier.h"
#include "core/records/store/Store.h"

namespace {

constexpr int minDays = 7;
constexpr int maxPatternDays = 365;
constexpr int maxHabitDays = 28;
constexpr int maxFindings = 8;

} // namespace

Loads::Patterns Loads::patterns(const Store& store, int recordedDays, const Calendar& calendar, Seconds now) {
    const int days = std::clamp(recordedDays, minDays, maxPatternDays);
    const std::vector<DayFacts> facts = Findings::facts(store, days, now, calendar, Classifier::builtin());
    return {.findings = Findings::compute(facts, maxFindings), .workdays = Findings::workdays(facts)};
}

std::vector<TypeReport::Habit> Loads::habits(const Store& store, Seconds today, int recordedDays, const SiteTags& tags,
                                             const Calendar& calendar) {
    const int days = std::clamp(recordedDays, minDays, maxHabitDays);
    const std::vector<Span> spans = store.spans(today - days * secondsPerDay, today, {.title = false, .url = false});
    return TypeReport::habits(spans, tags, days, calendar);
}

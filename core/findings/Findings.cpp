#include "core/findings/Findings.h"

#include "core/findings/patterns/Comparison.h"
#include "core/records/text/L.h"

namespace {

template <class Test>
std::vector<DayFacts> only(std::span<const DayFacts> facts, Test test) {
    std::vector<DayFacts> kept;
    std::ranges::copy_if(facts, std::back_inserter(kept), test);
    return kept;
}

} // namespace

std::vector<Finding> Findings::compute(std::span<const DayFacts> facts, int limit) {
    if (workdays(facts) < minDays)
        return {};
    const auto working = only(facts, &DayFacts::isWorkday);
    const auto fullyKnown = only(facts, &DayFacts::allScreens);

    // Each finder gives one finding at most, so no two findings are about the same kind of day.
    std::vector<Finding> found;
    const auto add = [&found](std::optional<Finding> finding) {
        if (finding)
            found.push_back(std::move(*finding));
    };
    add(lateNightSleep(fullyKnown));
    add(screenBeforeSleep(fullyKnown));
    for (const Condition& condition : conditions(working))
        add(best(condition, working));
    add(bestWindow(working));

    std::ranges::stable_sort(found, numberGreater, &Finding::score);
    found.resize(std::clamp(limit, 0, static_cast<int>(found.size())));
    return found;
}

std::optional<Finding> Findings::best(const Condition& condition, std::span<const DayFacts> days) {
    std::optional<Finding> strongest;
    for (const Outcome& outcome : outcomes()) {
        if (!condition.outcomes.contains(outcome.id))
            continue;
        const auto comparison = Comparison::of(days, condition, outcome);
        if (!comparison || (strongest && comparison->score <= strongest->score))
            continue;
        const QString headline = L("%@, %@.", condition.yes, outcome.phrase(comparison->yes, comparison->no));
        strongest = Finding{.id = condition.id + u':' + outcome.id,
                            .headline = headline,
                            .detail = headline,
                            .score = comparison->score,
                            .bars = comparison->bars};
    }
    return strongest;
}

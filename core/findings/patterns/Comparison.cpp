#include "core/findings/patterns/Comparison.h"

#include "core/analysis/Statistics.h"

namespace {

constexpr int minGroup = 4;

struct Group {
    int count = 0;
    double mean = 0;
};

} // namespace

std::optional<Comparison> Comparison::of(std::span<const DayFacts> days, const Findings::Condition& condition,
                                         const Findings::Outcome& outcome) {
    const auto group = [&](bool side) {
        const auto values = Statistics::valuesOf(days, [&](const DayFacts& day) {
            return condition.split(day) == side ? outcome.value(day) : std::nullopt;
        });
        return Group{static_cast<int>(values.size()), Statistics::mean(values).value_or(0)};
    };
    const Group yes = group(true);
    const Group no = group(false);

    const int smaller = std::min(yes.count, no.count);
    const double base = std::max(std::abs(yes.mean), std::abs(no.mean));
    const double difference = std::abs(yes.mean - no.mean);
    const bool worthTelling =
        smaller >= minGroup && base > 0 && difference >= outcome.minAbs && difference / base >= outcome.minRel;
    if (!worthTelling)
        return std::nullopt;

    const auto bar = [&](const Group& group, const QString& name) {
        return Finding::Bar{outcome.countLabel(group.count, name), group.mean, outcome.show(group.mean)};
    };
    return Comparison{.yes = yes.mean,
                      .no = no.mean,
                      .score = std::sqrt(smaller) * (difference / base),
                      .bars = {bar(yes, condition.yesShort), bar(no, condition.noShort)}};
}

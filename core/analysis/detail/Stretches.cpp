#include "core/analysis/detail/Stretches.h"

#include "core/analysis/Spans.h"
#include "core/analysis/Tally.h"

namespace {

constexpr Seconds longestPause = 300;
constexpr Seconds shortestStretch = 300;
constexpr Seconds leastForTop = 30;
constexpr std::size_t topLength = 3;

Detail::Stretch describe(std::span<const Span> run) {
    Detail::Stretch stretch{.start = run.front().start, .end = run.front().end};
    Tally<QString> names;
    const Span* previous = nullptr;
    for (const Span& span : run) {
        stretch.end = std::max(stretch.end, span.end);
        stretch.active += span.duration();
        names.add(Detail::displayName(span), span.duration());
        if (previous && orEmpty(previous->app) != orEmpty(span.app))
            ++stretch.switches;
        previous = &span;
    }

    stretch.top = names.ranked<Detail::NameTotal>();
    std::erase_if(stretch.top, [](const Detail::NameTotal& name) { return name.seconds < leastForTop; });
    stretch.top.resize(std::min(stretch.top.size(), topLength));
    return stretch;
}

} // namespace

std::vector<Detail::Stretch> findStretches(const std::vector<Span>& spans) {
    const auto pausesBetween = [](const Span& span, const Span& next) { return next.start - span.end > longestPause; };

    std::vector<Detail::Stretch> stretches;
    for (auto first = spans.begin(); first != spans.end();) {
        const auto last = std::min(std::adjacent_find(first, spans.end(), pausesBetween), spans.end() - 1);
        if (last->end - first->start >= shortestStretch)
            stretches.push_back(describe({first, last + 1}));
        first = last + 1;
    }
    return stretches;
}

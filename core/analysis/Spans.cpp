#include "core/analysis/Spans.h"

std::vector<const Span*> inStartOrder(std::span<const Span> spans) {
    std::vector<const Span*> ordered;
    ordered.reserve(spans.size());
    for (const Span& span : spans) {
        if (hasLength(span))
            ordered.push_back(&span);
    }
    if (!std::ranges::is_sorted(ordered, {}, &Span::start))
        std::ranges::stable_sort(ordered, {}, &Span::start);
    return ordered;
}

void clipSpans(std::vector<Span>& spans, const Interval& window) {
    std::erase_if(spans, [&](const Span& span) { return !(span.end > window.start && span.start < window.end); });
    for (Span& span : spans) {
        span.start = std::max(span.start, window.start);
        span.end = std::min(span.end, window.end);
    }
}

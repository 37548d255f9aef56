#include "core/analysis/day/Ribbon.h"

#include "core/analysis/CategoryMemo.h"
#include "core/analysis/Spans.h"
#include "core/analysis/Tally.h"

namespace {

const QString& nameOf(const Span& span) {
    static const QString nameless = u"?"_s;
    for (const OptionalText* name : {&span.domain, &span.app, &span.bundleID}) {
        if (*name)
            return **name;
    }
    return nameless;
}

} // namespace

std::vector<RibbonSegment> Ribbon::segments(std::span<const Span> spans, const Classifier& classifier,
                                            Seconds minLength, Seconds mergeGap) {
    std::vector<RibbonSegment> segments;
    std::optional<RibbonSegment> run;
    Tally<QString> names;
    const auto endRun = [&] {
        if (run && run->duration() >= minLength)
            segments.push_back({run->start, run->end, run->category, names.leader()});
        names.clear();
    };

    CategoryMemo categories(classifier);
    for (const Span* span : inStartOrder(spans)) {
        if (!isActive(*span))
            continue;
        const Category category = categories.category(*span);
        if (run && run->category == category && span->start - run->end <= mergeGap) {
            run->end = std::max(run->end, span->end);
        } else {
            endRun();
            run = {span->start, span->end, category};
        }
        names.add(nameOf(*span), span->duration());
    }
    endRun();
    return segments;
}

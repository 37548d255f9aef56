#include "core/analysis/CategoryMemo.h"

#include "core/analysis/Spans.h"

Category CategoryMemo::category(const Span& span) {
    Classifier::Table& byBundle = m_byDomain[orEmpty(span.domain)];
    const auto known = byBundle.constFind(orEmpty(span.bundleID));
    if (known != byBundle.constEnd())
        return *known;
    return *byBundle.insert(orEmpty(span.bundleID), m_classifier.category(span));
}

#pragma once

#include "core/records/Span.h"
#include "core/records/classification/Category.h"

#include <QString>

#include <span>
#include <vector>

struct Classifier;

// A run of use within one category.
struct RibbonSegment {
    Seconds start = 0;
    Seconds end = 0;
    Category category = Category::other;
    // The domain (as stored) or application that filled most of the run.
    QString label;

    Seconds duration() const { return end - start; }

    bool operator==(const RibbonSegment&) const = default;
};

namespace Ribbon {

// Joins active spans of one category across pauses of up to `mergeGap`, then drops the runs below `minLength`.
std::vector<RibbonSegment> segments(std::span<const Span> spans, const Classifier& classifier, Seconds minLength,
                                    Seconds mergeGap);

} // namespace Ribbon

#pragma once

#include "core/analysis/Interval.h"
#include "core/records/Span.h"

#include <span>

// What the analyses keep asking of spans.

inline Interval interval(const Span& span) { return {span.start, span.end}; }

inline bool isActive(const Span& span) { return span.kind == Span::Kind::active; }

// False for times that are not numbers, too.
inline bool hasLength(const Span& span) { return span.end > span.start; }

// Without the copy that value_or() makes.
inline const QString& orEmpty(const OptionalText& text) {
    static const QString empty;
    return text ? *text : empty;
}

// The spans that have a length, earliest first; equal starts keep their order.
std::vector<const Span*> inStartOrder(std::span<const Span> spans);

// Leaves what reading only this window from the store would have given.
void clipSpans(std::vector<Span>& spans, const Interval& window);

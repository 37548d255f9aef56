#pragma once

#include "Tessary/widgets/view/View.h"

struct StackOptions {
    double spacing = 0;
    // Across the stack. A row centres and a column aligns left unless told otherwise; rows know `Qt::AlignBaseline`.
    Qt::Alignment align = {};
};

void appendUnlessEmpty(Views& all, const View& view);
void appendUnlessEmpty(Views& all, const Views& views);

// Any mix of views and lists of views as one list, without the empty ones.
template <class... Children>
Views flattened(const Children&... children) {
    Views all;
    (appendUnlessEmpty(all, children), ...);
    return all;
}

// Children side by side. They share the width evenly within what each can take; spacers get what is left.
struct Row : View {
    Row(const StackOptions& options, const auto&... children) : View(make(options, flattened(children...))) {}

private:
    static View make(const StackOptions& options, Views children);
};

// Children one under the other. Spare height goes to those that fill, or else to the spacers.
struct Column : View {
    Column(const StackOptions& options, const auto&... children) : View(make(options, flattened(children...))) {}

private:
    static View make(const StackOptions& options, Views children);
};

// Flexible space along the stack it is in, at least `minLength` long.
struct Spacer : View {
    explicit Spacer(double minLength = 0);
};

#pragma once

#include "Tessary/widgets/view/View.h"

// Says that something is loading. It turns only while it can be seen.
struct Spinner : View {
    static constexpr double small = 16;

    explicit Spinner(double size = 28, const Color& color = Color::primary);
};

#pragma once

#include "Tessary/widgets/view/View.h"

// Children at their ideal size from left to right, starting a new line where the next would not fit.
struct FlowLayout : View {
    struct Options {
        double spacing = 0;
        double lineSpacing = 0;
    };

    FlowLayout(const Options& options, Views children);
};

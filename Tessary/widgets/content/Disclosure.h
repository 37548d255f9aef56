#pragma once

#include "Tessary/widgets/content/Symbol.h"

#include <chrono>

// The chevron before a row that unfolds. It turns downwards when the row opens.
struct Disclosure : View {
    static constexpr std::chrono::milliseconds duration{180};

    Disclosure(bool open, const SymbolStyle& style);
};

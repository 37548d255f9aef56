#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"

struct SectionTitle : View {
    SectionTitle(const QString& text, const Ink& ink);
};

// A title with a note at the far end of its line.
struct SectionHead : View {
    SectionHead(const QString& title, const QString& note, const Ink& ink);
};

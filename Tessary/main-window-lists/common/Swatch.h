#pragma once

#include "Tessary/widgets/content/Shapes.h"
#include "core/looks/Ink.h"

// The small square of a type's colour that stands before its name.
struct Swatch : View {
    Swatch(SiteTag tag, const Ink& ink, double side = 8) : View(Fill(ink.tag(tag), 2).size(side, side)) {}
};

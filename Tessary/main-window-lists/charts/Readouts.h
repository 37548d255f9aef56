#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"
#include "core/records/base/Numbers.h"

// A length of time in large figures: "7h 05m".
struct BigReadout : View {
    BigReadout(Seconds seconds, const Ink& ink, double size);
};

// A label, and its value at the far end of the line.
struct ReadoutRow : View {
    ReadoutRow(const QString& label, const QString& value, const Ink& ink);
};

#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/findings/Finding.h"
#include "core/findings/TypeReport.h"
#include "core/looks/Ink.h"

// When in the day each of the first few habits takes its time.
struct HabitsBox : View {
    HabitsBox(const std::vector<TypeReport::Habit>& habits, const Ink& ink);
};

// A pattern's headline above the kinds of day that it compares, the first of them emphasised.
struct FindingCard : View {
    FindingCard(const Finding& finding, const Ink& ink);
};

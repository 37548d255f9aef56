#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"

class TodayModel;

// The calendar year as a ruler. Pointing at a recorded day names it and a click selects it. Nothing until it has
// loaded.
struct YearSection : View {
    YearSection(TodayModel& model, const Ink& ink);
};

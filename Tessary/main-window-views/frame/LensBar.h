#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"

class TodayModel;

// The four ways of looking at the same days, and on the lists the choice of period.
struct LensBar : View {
    LensBar(TodayModel& model, const Ink& ink);
};

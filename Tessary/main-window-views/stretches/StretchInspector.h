#pragma once

#include "Tessary/main-window-model/loads/DetailLoads.h"
#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"

// One stretch in detail: its figures, its moments, and the windows and pages that it held.
struct StretchInspector : View {
    StretchInspector(const Loads::Focus& focus, const Ink& ink, const Calendar& calendar);
};

#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"
#include "core/records/base/Numbers.h"

class TodayModel;

// The day's stretches with at least `minActive` of active time. A click opens the inspector under a row.
struct StretchList : View {
    StretchList(TodayModel& model, const Ink& ink, Seconds minActive);

    // For scrolling to the stretch that starts then.
    static QString rowID(Seconds start);
};

#pragma once

#include "Tessary/main-window-views/stretches/Stretches.h"
#include "Tessary/widgets/view/View.h"
#include "core/looks/Ink.h"
#include "core/records/base/Calendar.h"

// A day's stretches on a strip of 24 hours. With one selected, the others dim.
struct DayBar : View {
    struct Content {
        Stretches::List stretches;
        Seconds day = 0;
        Calendar calendar;
        // The start of a stretch.
        std::optional<Seconds> selection;
    };

    DayBar(const Content& content, const Ink& ink, const std::function<void(const Detail::Stretch&)>& pick);
};

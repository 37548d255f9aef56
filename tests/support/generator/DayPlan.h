#pragma once

#include "tests/support/generator/Pastimes.h"
#include "tests/support/generator/RecordGenerator.h"

// The outline of a generated day: what happens when, before any window is chosen.
struct DayPlan {
    struct Period {
        Seconds start = 0;
        Seconds end = 0;
    };

    struct Episode {
        Pastime pastime = Pastime::coding;
        Seconds start = 0;
        Seconds end = 0;
    };

    // The sleep that ended this morning.
    Period night;
    // In time order. Those of one sitting follow each other without a gap.
    std::vector<Episode> episodes;
    // In time order; some are during a sitting.
    std::vector<Period> phoneUse;
    std::optional<Period> workout;

    static DayPlan make(QDate date, const Calendar& calendar, const RecordGenerator::Options& options);
};

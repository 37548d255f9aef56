#pragma once

#include "core/findings/Finding.h"
#include "core/findings/TypeReport.h"

class Store;

// `recordedDays` is the number of whole days since the first record.
namespace Loads {

struct Patterns {
    std::vector<Finding> findings;
    // How many days they rest on.
    int workdays = 0;
};

// From the last week at least and the last year at most.
Patterns patterns(const Store& store, int recordedDays, const Calendar& calendar, Seconds now);

// From the one to four weeks before `today`.
std::vector<TypeReport::Habit> habits(const Store& store, Seconds today, int recordedDays, const SiteTags& tags,
                                      const Calendar& calendar);

} // namespace Loads

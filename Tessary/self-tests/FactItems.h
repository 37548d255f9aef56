#pragma once

#include "core/findings/DayFacts.h"

// Items that every table of days' facts writes the same way.
namespace FactItems {

QString phone(const DayFacts& day);
OptionalText bedtime(const DayFacts& day);
OptionalText lateEnd(const DayFacts& day);

} // namespace FactItems

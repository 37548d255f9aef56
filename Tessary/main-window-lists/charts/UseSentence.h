#pragma once

#include "Tessary/main-window-lists/charts/BucketClock.h"
#include "core/analysis/detail/Detail.h"

namespace UseSentence {

// When in the day the item was used or, over several days, on how many.
QString of(const Detail::Item& item, const BucketClock& clock);

} // namespace UseSentence

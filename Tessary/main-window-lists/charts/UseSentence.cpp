#include "Tessary/main-window-lists/charts/UseSentence.h"

#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

QString UseSentence::of(const Detail::Item& item, const BucketClock& clock) {
    if (!clock.hourly()) {
        const auto days = std::ranges::count_if(item.buckets, [](Seconds seconds) { return seconds > 0; });
        return L("On %1$d of %2$d days, about %3$@ a day", days, clock.count,
                 Fmt::duration(item.seconds / std::max(static_cast<double>(days), 1.0)));
    }
    const QString first = Fmt::date(item.first, "jmm", clock.calendar);
    const QString last = Fmt::date(item.last, "jmm", clock.calendar);
    return item.visits > 1 ? L("Back %1$d times, %2$@ to %3$@", item.visits, first, last)
                           : L("%1$@ to %2$@", first, last);
}

#include "Tessary/main-window-lists/charts/BucketClock.h"

#include "core/records/text/Fmt.h"

#include <numeric>

namespace {

constexpr Seconds lowestHourlyCap = 15 * secondsPerMinute;
constexpr Seconds lowestDailyCap = secondsPerHour;

QString dayText(const BucketClock& clock, int bucket, const char* skeleton) {
    // An hour in, because a day of 25 hours makes every later bucket start on the evening before.
    return Fmt::date(clock.start + bucket * clock.size + secondsPerHour, skeleton, clock.calendar);
}

} // namespace

BarStacks plainStacks(std::span<const Seconds> buckets, const QColor& color) {
    BarStacks stacks;
    stacks.reserve(buckets.size());
    for (const Seconds seconds : buckets)
        stacks.push_back({{color, seconds}});
    return stacks;
}

Seconds BucketClock::cap(const BarStacks& stacks) const {
    if (stacks.empty())
        return secondsPerHour;
    Seconds top = hourly() ? lowestHourlyCap : lowestDailyCap;
    for (const std::vector<BarPart>& parts : stacks)
        top = std::max(
            top, std::transform_reduce(parts.begin(), parts.end(), 0.0, std::plus(), std::mem_fn(&BarPart::seconds)));
    return top;
}

QString BucketClock::span(BucketRange range) const {
    if (hourly())
        return QString::asprintf("%02d:00–%02d:00", range.lower, range.upper + 1);
    const QString first = dayText(*this, range.lower, "MMMd");
    return range.upper == range.lower ? first : first + u" – "_s + dayText(*this, range.upper, "MMMd");
}

std::vector<AxisLabel> BucketClock::ticks() const {
    if (hourly())
        return hourTicks(count, grid());
    std::vector<AxisLabel> labels;
    for (int day = 0; day < count; day += grid())
        labels.push_back({day, dayText(*this, day, isWeek() ? "EEEEE" : "d")});
    return labels;
}

int BucketClock::bucketAt(double x, double width) const {
    return std::max(std::min(truncated(count * x / width), count - 1), 0);
}

std::vector<AxisLabel> BucketClock::hourTicks(int count, int every) {
    std::vector<AxisLabel> labels;
    for (int hour = 0; hour < count; hour += every)
        labels.push_back({hour, QString::asprintf("%02d", hour)});
    return labels;
}

#pragma once

#include "core/analysis/detail/Detail.h"

class Calendar;
class TodayModel;

// What the views work out about a day's stretches.
namespace Stretches {

using List = std::vector<Detail::Stretch>;

// Null while it is loading. Coming from a week's or a month's list, the model holds that period until then.
const Detail* dayDetail(const TodayModel& model);

List listed(const Detail& detail, Seconds minActive);

// The closest one if it is less than twenty minutes away; the earlier of two equally close.
std::optional<Detail::Stretch> near(const List& stretches, Seconds moment);

// Three quarters of an hour or more with less than a switch a minute.
bool isUnbroken(const Detail::Stretch& stretch);

// As the clock on the wall showed it: "09:05–10:40".
QString clockRange(Seconds start, Seconds end, const Calendar& calendar);

// The moments of a stretch: its spans, with neighbours in the same application and on the same site joined.
std::vector<Span> moments(const std::vector<Span>& spans);

// The moment that holds the time, or else the one whose middle is closest.
std::optional<std::size_t> momentAt(const std::vector<Span>& moments, Seconds time);

// Less than an hour counts as one, so that a short stretch does not look frantic.
double switchesPerHour(std::size_t moments, Seconds active);

} // namespace Stretches

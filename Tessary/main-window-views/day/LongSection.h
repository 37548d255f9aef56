#pragma once

#include "Tessary/widgets/view/View.h"
#include "core/analysis/figure/FigureSet.h"

class Calendar;
class TodayModel;
struct LongView;

// The last weeks, one mark a day. Pointing at a day names it and a click selects it. Nothing with fewer than two days.
struct LongSection : View {
    LongSection(TodayModel& model, const std::shared_ptr<const LongView>& drawing);

    static std::vector<DayCurve> daysOf(const FigureSet& figure);
    // Names the hour of most screen use once there are enough days to tell.
    static QString title(const std::vector<DayCurve>& days, Seconds now, const Calendar& calendar);
};

namespace DayLine {

// Such as "Tue, Mar 4 · Screens 7:05 · Sleep 6:40", less what the day does not have.
QString text(Seconds start, Seconds screens, Seconds asleep, const Calendar& calendar);

} // namespace DayLine

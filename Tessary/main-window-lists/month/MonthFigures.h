#pragma once

#include "core/findings/Chapter.h"
#include "core/findings/DayShape.h"
#include "core/findings/TypeReport.h"

// The arithmetic behind the month grid.
namespace MonthFigures {

struct Readout {
    QString label;
    QString value;

    bool operator==(const Readout&) const = default;
};

// Stands for a figure that there is too little to give.
inline const QString unknown = u"–"_s;

// A usual day of the month. Sleep and screen time are the chapter's if there is one, so that the two agree.
std::vector<Readout> readouts(const std::vector<DayShape>& shapes, const std::optional<Chapter>& chapter);

// How many cells of its week come before the day.
int leadingBlanks(Seconds firstDay, const Calendar& calendar);
// In the order of the calendar's week.
QStringList weekdayNames(const Calendar& calendar);

// Most time first.
TypeReport::Totals typeTotals(const TypeReport::Daily& days);

} // namespace MonthFigures

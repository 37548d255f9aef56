#include "core/findings/DayShape.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

namespace {

using Kind = DayShape::Kind;
using Parts = std::vector<DayShape::Part>;

constexpr Seconds noon = 12 * secondsPerHour;
// Before this hour, being away from screens is just the morning.
constexpr Seconds awayAfter = 8 * secondsPerHour;
constexpr Seconds minAway = 2700;
constexpr Seconds lateAfter = 21 * secondsPerHour;

Parts partsOf(const DayShape& shape, Kind kind) {
    Parts parts = shape.parts;
    std::erase_if(parts, [kind](const DayShape::Part& part) { return part.kind != kind; });
    return parts;
}

QString timeOn(const DayShape& shape, Seconds intoDay) { return DayShape::clock(intoDay, shape.dayStart); }

QString waking(const DayShape& shape) {
    const Parts sleep = partsOf(shape, Kind::sleep);
    if (sleep.empty() || sleep.front().start >= noon)
        return {};
    return L("Up at %@.", timeOn(shape, sleep.front().end));
}

QString onScreens(const DayShape& shape, bool spoken) {
    const auto count = partsOf(shape, Kind::screens).size();
    if (count == 0)
        return {};
    const QString time = spoken ? Fmt::spokenDuration(shape.exactScreens) : Fmt::duration(shape.exactScreens);
    return count == 1 ? L("On screens in one long stretch, %@ in all.", time)
                      : L("On screens in %d stretches, %@ in all.", count, time);
}

QString away(const DayShape& shape) {
    if (const Parts moving = partsOf(shape, Kind::moving); !moving.empty())
        return L("Out moving at %@.", timeOn(shape, moving.front().start));

    Interval longest;
    for (const DayShape::Part& part : partsOf(shape, Kind::life)) {
        if (part.start > awayAfter && part.end - part.start > longest.length())
            longest = {part.start, part.end};
    }
    if (longest.length() < minAway)
        return {};
    return L("Away from screens %@ to %@.", timeOn(shape, longest.start), timeOn(shape, longest.end));
}

QString lastScreen(const DayShape& shape) {
    const Parts screens = partsOf(shape, Kind::screens);
    if (screens.empty())
        return {};
    const Seconds end = screens.back().end;
    if (end >= shape.until - secondsPerMinute)
        return shape.until < secondsPerDay ? L("On a screen now.") : L("Still on a screen at midnight.");
    return end > lateAfter ? L("Last screen at %@.", timeOn(shape, end)) : QString();
}

} // namespace

QString DayShape::sentence(bool spoken) const {
    QString text;
    for (const QString& clause : {waking(*this), onScreens(*this, spoken), away(*this), lastScreen(*this)}) {
        if (!clause.isEmpty())
            text = text.isEmpty() ? clause : L("%@ %@", text, clause);
    }
    return text;
}

QString DayShape::clock(Seconds intoDay, Seconds day) {
    const int minute = truncated(intoDay / secondsPerMinute) % (24 * 60);
    return minute == 0 ? L("midnight") : Fmt::clock(minute * secondsPerMinute, day);
}

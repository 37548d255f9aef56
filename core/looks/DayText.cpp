#include "core/looks/DayText.h"

QString dayHM(Seconds seconds) {
    const int minutes = std::max(rounded(seconds / secondsPerMinute), 0);
    return QString::asprintf("%d:%02d", minutes / 60, minutes % 60);
}

QString dayClock(double hour) {
    return QString::asprintf("%02d:%02d", truncated(hour), truncated((hour - std::floor(hour)) * 60));
}

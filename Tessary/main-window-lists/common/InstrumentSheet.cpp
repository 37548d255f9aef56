#include "Tessary/main-window-lists/common/InstrumentSheet.h"

#include "core/looks/DayText.h"

QString InstrumentSheet::hm(Seconds seconds) { return dayHM(seconds); }

QString InstrumentSheet::signedHM(Seconds difference) {
    return QChar(difference < 0 ? u'−' : u'+') + hm(std::abs(difference));
}

QString InstrumentSheet::clock24(Seconds sinceMidnight) {
    const int minutes = std::max(truncated(sinceMidnight / secondsPerMinute), 0);
    return QString::asprintf("%02d:%02d", minutes / 60 % 24, minutes % 60);
}

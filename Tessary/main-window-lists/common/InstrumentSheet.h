#pragma once

#include "core/records/base/Numbers.h"

#include <QString>

// The compact number texts of the windows. They are the same in every language.
namespace InstrumentSheet {

// A length of time to the nearest minute: "3:07", "25:00".
QString hm(Seconds seconds);

// A change against the usual: "+0:45", "−1:10".
QString signedHM(Seconds difference);

// A time of day, cut to the minute and wrapped at midnight: "09:05".
QString clock24(Seconds sinceMidnight);

} // namespace InstrumentSheet

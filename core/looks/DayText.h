#pragma once

#include "core/records/base/Numbers.h"

#include <QString>

// A length of time to the nearest minute: "7:05".
QString dayHM(Seconds seconds);

// An hour of the day as a clock shows it: "07:30".
QString dayClock(double hour);

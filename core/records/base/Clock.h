#pragma once

#include "core/records/base/Calendar.h"

// The time and the calendar, handed to whatever needs them so that a test can drive a day in milliseconds.
// Safe to ask from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Seconds now() const = 0;
    // Ask again for each piece of work rather than keeping it: people travel.
    virtual Calendar calendar() const = 0;

    Seconds startOfToday() const { return calendar().startOfDay(now()); }

    static const Clock& system();
};

#pragma once

#include "core/records/base/Clock.h"
#include "core/records/base/Guarded.h"

#include <atomic>

// The calendar that tests live in. Its clocks change on 2025-03-30 (23 hours) and 2025-10-26 (25 hours).
inline Calendar berlin() { return Calendar(QTimeZone("Europe/Berlin")); }

inline Seconds berlinTime(int year, int month, int day, int hour = 0, int minute = 0) {
    return berlin().instant(QDate(year, month, day), hour, minute);
}

// A clock that moves only when told to.
class FakeClock final : public Clock {
public:
    explicit FakeClock(Seconds now, Calendar calendar = berlin()) : m_now(now), m_calendar(std::move(calendar)) {}

    Seconds now() const override { return m_now; }
    Calendar calendar() const override { return m_calendar.get(); }

    void set(Seconds now) { m_now = now; }
    void advance(Seconds by) { m_now += by; }
    void setCalendar(const Calendar& calendar) { m_calendar.set(calendar); }

private:
    std::atomic<Seconds> m_now;
    Guarded<Calendar> m_calendar;
};

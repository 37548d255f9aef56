#pragma once

#include "core/records/base/Calendar.h"
#include "core/records/store/Store.h"

// The records of a made-up programmer: about 1,650 spans a day at the computer, in sittings with breaks between them,
// and a phone with its use, sleep and workouts. A day depends only on the seed and its date, so stores of different
// lengths agree on the days that they share.
//
//     TemporaryStore store;
//     ASSERT_TRUE(RecordGenerator(berlin()).fill(store, 28, berlinTime(2025, 6, 18, 15)));
class RecordGenerator {
public:
    struct Options {
        qint64 seed = 1;
        // Two nights in five run past midnight at a screen and are far shorter for it, the phone is used more on the
        // day after, and focused work falls in the morning. Without this all days are alike and none has long focus.
        bool plantedPattern = true;
    };

    struct InputMinute {
        qint64 minute = 0;
        Store::InputTotals counts;
    };

    // From waking to falling asleep, which may be after midnight.
    struct Day {
        std::vector<Span> mac;
        std::vector<Span> phone;
        std::vector<InputMinute> input;
        BodyDay body;
    };

    static inline const QString phoneID = u"7C1E52A4-3B0D-4F6A-9E27-D58B10C4A9F3"_s;

    explicit RecordGenerator(Calendar calendar) : RecordGenerator(std::move(calendar), Options()) {}
    RecordGenerator(Calendar calendar, Options options) : m_calendar(std::move(calendar)), m_options(options) {}

    Day day(QDate date) const;

    // Writes `days` days, the last of them the day of `now` as far as it has come.
    [[nodiscard]] bool fill(Store& store, int days, Seconds now) const;

private:
    Calendar m_calendar;
    Options m_options;
};

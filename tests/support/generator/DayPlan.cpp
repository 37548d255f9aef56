#include "tests/support/generator/DayPlan.h"

#include "tests/support/generator/Dice.h"

namespace {

using enum Pastime;
// By the clock on the wall, counting on beyond 24.
using Hours = double;

struct Sitting {
    Hours from = 0;
    Hours to = 0;
    // The likeliest first.
    std::vector<Pastime> pastimes;
    double likelihood = 1;
};

const std::vector<Sitting> workday{
    {8.5, 8.9, {mail, chat, reading}, 0.8},
    {9.2, 11.3, {coding, coding, writing, asking}},
    {11.6, 12.4, {research, chat, coding, mail}},
    {13.3, 14.1, {meeting}, 0.6},
    {14.4, 16.2, {coding, research, chat, asking, writing, social}},
    {16.5, 17.9, {chat, research, writing, mail, coding, reading}, 0.9},
    {20.1, 21.5, {social, reading, film, errands, asking}, 0.75},
};

const std::vector<Sitting> dayOff{
    {9.8, 11.6, {reading, coding, errands, asking}},
    {14.6, 16.3, {social, errands, writing, research}, 0.65},
    {19.9, 21.5, {film, social, reading}},
};

// One night, from the evening of a date to the next morning.
struct Night {
    bool late = false;
    Hours bedtime = 0;
    // By the next day's clock.
    Hours waking = 0;
};

Night nightAfter(QDate date, const RecordGenerator::Options& options) {
    Dice dice(options.seed, date, Dice::Topic::night);
    // A rhythm rather than chance, so that any two weeks hold enough nights of both kinds.
    const qint64 beat = (date.toJulianDay() + options.seed) % 5;
    const bool late = options.plantedPattern && (beat == 0 || beat == 2);
    const Hours spread = options.plantedPattern ? 0.35 : 0.08;
    return {late, dice.around(late ? 24.9 : 23.2, spread), dice.around(7.1, spread)};
}

class Planner {
public:
    Planner(QDate date, const Calendar& calendar, const RecordGenerator::Options& options)
        : m_date(date), m_calendar(calendar), m_varied(options.plantedPattern),
          m_before(nightAfter(date.addDays(-1), options)), m_after(nightAfter(date, options)),
          m_dice(options.seed, date, Dice::Topic::plan) {}

    DayPlan plan() && {
        m_plan.night = {at(m_before.bedtime - 24), at(m_before.waking)};
        for (const Sitting& sitting : m_varied&& m_date.dayOfWeek() >= Qt::Saturday ? dayOff : workday)
            sit(sitting);
        if (m_after.late)
            m_plan.episodes.push_back({film, at(m_dice.around(22.7, 0.3)), at(m_after.bedtime - 0.4)});
        usePhone();
        if (m_dice.chance(0.4))
            m_plan.workout = {at(m_dice.around(18.4, 0.1)), at(m_dice.around(19.2, 0.2))};
        return std::move(m_plan);
    }

private:
    Seconds at(Hours hours) const {
        const int hour = floored(hours);
        const int days = floored(hours / 24);
        return m_calendar.instant(m_date.addDays(days), hour - 24 * days) + std::round((hours - hour) * secondsPerHour);
    }

    void sit(const Sitting& sitting) {
        if (m_varied && !m_dice.chance(sitting.likelihood))
            return;
        const Hours shift = m_dice.around(0, 0.13);
        const Seconds end =
            at(sitting.to + shift - (m_varied ? m_dice.between(0, 0.25) * (sitting.to - sitting.from) : 0));
        for (Seconds start = at(sitting.from + shift); start < end; start = m_plan.episodes.back().end) {
            const Pastime pastime = m_dice.favourite(sitting.pastimes);
            const Seconds length = std::round(profile(pastime).usualLength * m_dice.between(0.5, 1.6));
            if (m_varied)
                m_plan.episodes.push_back({pastime, start, std::min(start + length, end)});
            else
                interrupt({pastime, start, std::min(start + length, end)}, end);
        }
    }

    // Chat breaks in before the work has lasted long enough to count as focus.
    void interrupt(const DayPlan::Episode& episode, Seconds sittingEnd) {
        constexpr Seconds attention = 20 * secondsPerMinute;
        constexpr Seconds interruption = 3 * secondsPerMinute;
        const Seconds end = std::min(episode.end, episode.start + attention);
        m_plan.episodes.push_back({episode.pastime, episode.start, end});
        if (end < sittingEnd)
            m_plan.episodes.push_back({chat, end, std::min(end + interruption, sittingEnd)});
    }

    void pickUpPhone(Hours from, double minutes) {
        const double spread = m_varied ? 0.5 : 0.1;
        const Seconds start = at(from);
        m_plan.phoneUse.push_back({start, start + std::round(minutes * secondsPerMinute * m_dice.around(1, spread))});
    }

    void usePhone() {
        pickUpPhone(m_before.waking + 0.1, 12);
        pickUpPhone(m_dice.around(10.6, 0.6), 3);
        pickUpPhone(m_dice.around(12.6, 0.1), m_before.late ? 35 : 14);
        pickUpPhone(m_dice.around(15.4, 0.7), m_before.late ? 18 : 4);
        pickUpPhone(m_dice.around(19.5, 0.1), m_before.late ? 25 : 12);
        pickUpPhone(m_dice.around(21.8, 0.1), 10);
        if (m_after.late)
            m_plan.phoneUse.push_back({at(m_after.bedtime - 0.3), at(m_after.bedtime - 0.05)});
    }

    const QDate m_date;
    const Calendar& m_calendar;
    const bool m_varied;
    const Night m_before;
    const Night m_after;
    Dice m_dice;
    DayPlan m_plan;
};

} // namespace

DayPlan DayPlan::make(QDate date, const Calendar& calendar, const RecordGenerator::Options& options) {
    return Planner(date, calendar, options).plan();
}

#include "tests/support/generator/RecordGenerator.h"

#include "tests/support/generator/DayPlan.h"
#include "tests/support/generator/Dice.h"

namespace {

constexpr double spansPerDay = 1650;
constexpr Seconds shortestSpan = 1;
constexpr Seconds lingering = 9 * secondsPerMinute;
constexpr Seconds phoneGlance = 100;

// People keep opening pages that they have never seen, and whatever remembers pages must cope with that.
void numberPage(Span& span) {
    constexpr Seconds interest = 5 * secondsPerMinute;
    const QString number = QString::number(100 + floored<qint64>(span.start / interest) % 9900);
    for (OptionalText* text : {&span.title, &span.url}) {
        if (*text)
            (*text)->replace(u"{n}"_s, number);
    }
}

// One window after another, from `start` to `end`.
void addSpans(std::vector<Span>& spans, Seconds start, Seconds end, const std::vector<Span>& windows,
              Seconds meanLength, Dice& dice) {
    const Span* previous = nullptr;
    while (start < end) {
        const Span* window = &dice.favourite(windows);
        if (window == previous)
            continue;
        Span& span = spans.emplace_back(*window);
        span.start = start;
        span.end = std::min(start + shortestSpan + dice.waiting(meanLength - shortestSpan), end);
        numberPage(span);
        start = span.end;
        previous = window;
    }
}

// Walking away leaves the last window in front until the screen locks.
void addIdleSpan(std::vector<Span>& spans, Seconds until) {
    constexpr Seconds untilLocked = 8 * secondsPerMinute;
    Span idle = spans.back();
    idle.kind = Span::Kind::idle;
    idle.start = idle.end;
    idle.end = std::min(idle.start + untilLocked, until);
    spans.push_back(std::move(idle));
}

std::vector<Span> macSpans(const std::vector<DayPlan::Episode>& episodes, Dice& dice) {
    Seconds restless = 0;
    for (const DayPlan::Episode& episode : episodes)
        restless += profile(episode.pastime).lingers ? 0 : episode.end - episode.start;
    // Each episode cuts its last span short, which makes one span more.
    const Seconds meanLength = std::max(restless / (spansPerDay - episodes.size()), 2 * shortestSpan);

    std::vector<Span> spans;
    for (const auto& [pastime, start, end] : episodes) {
        if (!spans.empty() && spans.back().end < start)
            addIdleSpan(spans, start);
        addSpans(spans, start, end, profile(pastime).windows, profile(pastime).lingers ? lingering : meanLength, dice);
    }
    return spans;
}

std::vector<Span> phoneSpans(const std::vector<DayPlan::Period>& uses, Dice& dice) {
    std::vector<Span> spans;
    for (const auto& [start, end] : uses)
        addSpans(spans, start, end, phoneApplications(), phoneGlance, dice);
    for (Span& span : spans)
        span.device = RecordGenerator::phoneID;
    return spans;
}

std::vector<RecordGenerator::InputMinute> inputMinutes(const std::vector<DayPlan::Episode>& episodes, Dice& dice) {
    std::vector<RecordGenerator::InputMinute> minutes;
    for (const auto& [pastime, start, end] : episodes) {
        const double busyness = profile(pastime).lingers ? 0.05 : 1;
        for (auto minute = ceiled<qint64>(start / secondsPerMinute); minute * secondsPerMinute < end; ++minute) {
            minutes.push_back({minute,
                               {.keys = rounded(dice.waiting(profile(pastime).keysPerMinute)),
                                .clicks = rounded(dice.waiting(7 * busyness)),
                                .scrolls = rounded(dice.waiting(25 * busyness))}});
        }
    }
    return minutes;
}

// Cycles of about an hour and a half, in which dreaming takes over from deep sleep towards the morning.
std::vector<BodyDay::Stage> sleepStages(const DayPlan::Period& night, Dice& dice) {
    std::vector<BodyDay::Stage> stages;
    Seconds start = night.start;
    const auto add = [&](const QString& kind, double minutes) {
        const Seconds end = std::min(start + std::round(minutes * dice.around(1, 0.25)) * secondsPerMinute, night.end);
        if (end > start)
            stages.push_back({start, end, kind});
        start = end;
    };
    while (start < night.end) {
        const double progress = (start - night.start) / (night.end - night.start);
        add(u"core"_s, 48);
        add(u"deep"_s, 32 * (1 - progress));
        add(u"rem"_s, 10 + 30 * progress);
        add(u"awake"_s, dice.chance(0.25) ? 3 : 0);
    }
    return stages;
}

BodyDay::Activity activity(const DayPlan& plan, Dice& dice) {
    BodyDay::Activity activity{.steps = std::round(dice.between(3500, 9000)),
                               .exercise = std::round(dice.between(2, 15)) * secondsPerMinute,
                               .stand = rounded(dice.between(8, 14))};
    if (const auto& workout = plan.workout) {
        activity.workouts.push_back({workout->start, workout->end, dice.chance(0.6) ? u"Running"_s : u"Cycling"_s});
        *activity.steps += std::round(dice.between(2000, 6000));
        *activity.exercise += workout->end - workout->start;
    }
    return activity;
}

BodyDay bodyDay(const DayPlan& plan, const Calendar& calendar, Dice& dice) {
    return {.day = BodyDay::key(plan.night.end, calendar),
            .sleepStart = plan.night.start,
            .sleepEnd = plan.night.end,
            .asleep = plan.night.end - plan.night.start,
            .stages = sleepStages(plan.night, dice),
            .hrv = dice.around(48, 12),
            .rhr = std::round(dice.around(57, 4)),
            .source = u"Apple Health"_s,
            .activity = activity(plan, dice)};
}

template <class Period>
void cutAt(Seconds now, std::vector<Period>& periods) {
    std::erase_if(periods, [=](const Period& period) { return period.start >= now; });
    for (Period& period : periods)
        period.end = std::min(period.end, now);
}

bool write(Store& store, RecordGenerator::Day day, Seconds now) {
    cutAt(now, day.mac);
    cutAt(now, day.phone);
    cutAt(now, day.body.activity->workouts);
    const auto writeInput = [&](const RecordGenerator::InputMinute& input) {
        const auto& [keys, clicks, scrolls] = input.counts;
        return input.minute * secondsPerMinute >= now || store.addInput(input.minute, keys, clicks, scrolls);
    };
    const Device phone{.id = RecordGenerator::phoneID, .kind = Device::Kind::iPhone, .lastSeen = now};
    return store.insertSpans(day.mac) && std::ranges::all_of(day.input, writeInput) &&
           (day.phone.empty() || store.replaceDeviceSpans(phone, day.phone.front().start, day.phone, now)) &&
           (*day.body.sleepEnd > now || store.upsertBody(day.body, now));
}

} // namespace

RecordGenerator::Day RecordGenerator::day(QDate date) const {
    const DayPlan plan = DayPlan::make(date, m_calendar, m_options);
    Dice dice(m_options.seed, date, Dice::Topic::details);
    return {.mac = macSpans(plan.episodes, dice),
            .phone = phoneSpans(plan.phoneUse, dice),
            .input = inputMinutes(plan.episodes, dice),
            .body = bodyDay(plan, m_calendar, dice)};
}

bool RecordGenerator::fill(Store& store, int days, Seconds now) const {
    const QDate today = m_calendar.date(now);
    return store.transaction([&] {
        for (int back = days - 1; back >= 0; --back) {
            if (!write(store, day(today.addDays(-back)), now))
                return false;
        }
        return true;
    });
}

#include "core/analysis/day/ScreenSpans.h"
#include "core/findings/Findings.h"
#include "core/records/base/Calendar.h"
#include "core/records/classification/Classifier.h"

namespace {

// Anything shorter is a glance at the time, not being on a screen.
constexpr Seconds minScreenUse = 60;
constexpr Seconds opening = 1800;
constexpr Seconds minOpening = 900;
constexpr Seconds beforeSleep = 1800;
constexpr Seconds infinity = std::numeric_limits<Seconds>::infinity();

bool isScreenUse(const Span& span) { return isActive(span) && span.duration() >= minScreenUse; }

std::optional<double> hoursAfter(Seconds midnight, std::optional<Seconds> moment) {
    return moment ? std::optional((*moment - midnight) / secondsPerHour) : std::nullopt;
}

std::optional<bool> openedWithComms(std::span<const Span> spans, const Classifier& classifier) {
    Seconds active = 0;
    Seconds deep = 0;
    Seconds comms = 0;
    for (const Span& span : spans) {
        if (!isActive(span))
            continue;
        if (active >= opening)
            break;
        const Seconds taken = std::min(opening - active, span.duration());
        active += taken;
        const Category category = classifier.category(span);
        if (category == Category::deep)
            deep += taken;
        else if (category == Category::comms)
            comms += taken;
    }
    return active >= minOpening ? std::optional(comms > deep) : std::nullopt;
}

std::array<Seconds, 24> byHour(const Intervals& blocks, Seconds midnight) {
    // A working day runs into the next calendar day, and never beyond it.
    constexpr int hourCount = 48;
    std::array<Seconds, 24> hours{};
    for (int hour = 0; hour < hourCount; ++hour) {
        const Seconds from = midnight + hour * secondsPerHour;
        for (const Interval& block : blocks) {
            const Seconds inside = block.clipped({from, from + secondsPerHour}).length();
            if (inside > 0)
                hours[hour % 24] += inside;
        }
    }
    return hours;
}

// The times of what is still screen use when cut to the window.
std::vector<Span> usesWithin(const ScreenSpans& screens, const Interval& window) {
    std::vector<Span> uses;
    for (const auto* spans : {&screens.mac, &screens.devices}) {
        for (const Span& span : *spans) {
            const Interval cut = interval(span).clipped(window);
            if (isActive(span) && cut.length() >= minScreenUse)
                uses.push_back({.start = cut.start, .end = cut.end});
        }
    }
    return uses;
}

// Holds what is the same for all days of a run, so that it is read once.
class FactsReader {
public:
    FactsReader(const Store& store, int days, Seconds now, const Calendar& calendar, const Classifier& classifier)
        : m_store(store), m_calendar(calendar), m_classifier(classifier), m_now(now), m_kinds(Ledger::kinds(store)),
          m_coverageStart(store.coverageStart().value_or(now)) {
        if (const auto devicesStart = store.devicesStart())
            m_allScreensFrom = calendar.addDays(calendar.startOfDay(*devicesStart), 1);

        const Seconds today = calendar.startOfDay(now);
        QStringList keys;
        // The first day's sleep may be filed under the day before it.
        for (int back = days + 1; back >= 0; --back)
            keys.append(BodyDay::key(calendar.addDays(today, -back), calendar));
        m_bodies = store.bodyDays(keys);
    }

    DayFacts day(Seconds start) const {
        const Seconds next = m_calendar.addDays(start, 1);
        const Interval window{start, std::min(m_now, next + Findings::dayCut)};
        // Read once; the narrower windows are cut from this one.
        ScreenSpans screens = ScreenSpans::read(m_store, window);

        const auto nightAfter = body(next);
        const bool slept = nightAfter && nightAfter->sleepStart;
        const Seconds sleepStart = slept ? *nightAfter->sleepStart : 0;
        const bool inBed = slept && wasOnScreen(sleepStart, screens, window);
        const auto evening = usesWithin(screens, {start + DayFacts::eveningHour * secondsPerHour, window.end});
        Ledger ledger = ledgerOf({start, next}, screens, window.end);

        clipSpans(screens.mac, {start + Findings::dayCut, window.end});
        DayFacts facts = Findings::make(start, screens.mac, evening, body(start), m_classifier);
        facts.ledger = std::move(ledger);
        facts.nightAfter = nightAfter;
        facts.allScreens = start >= m_allScreensFrom;
        if (slept) {
            facts.screenBeforeSleep = inBed;
            // A look at the phone in the middle of the night does not make the evening longer.
            facts.lateEnd = hoursAfter(start, Findings::lastScreen(evening, sleepStart));
        }
        return facts;
    }

private:
    std::optional<BodyDay> body(Seconds moment) const {
        const auto found = m_bodies.constFind(BodyDay::key(moment, m_calendar));
        return found != m_bodies.cend() ? std::optional(*found) : std::nullopt;
    }

    std::vector<BodyDay::Stage> sleepAround(const Interval& day) const {
        std::vector<BodyDay::Stage> stages;
        for (const Seconds moment : {day.start - 1, day.start, day.end}) {
            if (const auto found = body(moment))
                stages.insert(stages.end(), found->stages.begin(), found->stages.end());
        }
        return stages;
    }

    Ledger ledgerOf(const Interval& day, const ScreenSpans& screens, Seconds lateUntil) const {
        const Interval recorded = day.clipped({m_coverageStart, m_now});
        if (!(recorded.length() > 0))
            return {};
        const auto sleep = sleepAround(day);
        const auto activity = body(day.start).value_or(BodyDay()).activity;
        return Ledger::compute({.from = recorded.start,
                                .to = recorded.end,
                                .mac = screens.mac,
                                .devices = screens.devices,
                                .kinds = m_kinds,
                                .sleep = sleep,
                                .workouts = activity ? activity->workouts : std::span<const BodyDay::Workout>(),
                                .activity = activity,
                                .lateUntil = lateUntil});
    }

    bool wasOnScreen(Seconds sleepStart, const ScreenSpans& known, const Interval& knownWindow) const {
        const Interval window{sleepStart - beforeSleep, sleepStart};
        if (window.clipped(knownWindow) == window)
            return !usesWithin(known, window).empty();
        return !usesWithin(ScreenSpans::read(m_store, window), window).empty();
    }

    const Store& m_store;
    const Calendar& m_calendar;
    const Classifier& m_classifier;
    Seconds m_now;
    Ledger::Kinds m_kinds;
    Seconds m_coverageStart;
    Seconds m_allScreensFrom = -infinity;
    QHash<QString, BodyDay> m_bodies;
};

} // namespace

std::vector<DayFacts> Findings::facts(const Store& store, int days, Seconds endingAt, const Calendar& calendar,
                                      const Classifier& classifier) {
    const FactsReader reader(store, days, endingAt, calendar, classifier);
    const Seconds today = calendar.startOfDay(endingAt);
    std::vector<DayFacts> facts;
    for (int back = days; back >= 1; --back)
        facts.push_back(reader.day(calendar.addDays(today, -back)));
    return facts;
}

DayFacts Findings::make(Seconds start, std::span<const Span> spans, std::span<const Span> lateSpans,
                        std::optional<BodyDay> body, const Classifier& classifier) {
    DayFacts facts{.start = start,
                   .metrics = Metrics::compute(spans, classifier),
                   .body = std::move(body),
                   .lateEnd = hoursAfter(start, lastScreen(lateSpans, infinity)),
                   .openedWithComms = openedWithComms(spans, classifier)};
    facts.deepByHour = byHour(facts.metrics.deepBlocks, start);
    return facts;
}

std::optional<Seconds> Findings::lastScreen(std::span<const Span> spans, Seconds before) {
    std::optional<Seconds> last;
    for (const Span& span : spans) {
        if (isScreenUse(span) && span.start < before)
            last = std::max(last.value_or(-infinity), std::min(span.end, before));
    }
    return last;
}

int Findings::workdays(std::span<const DayFacts> facts) {
    return static_cast<int>(std::ranges::count_if(facts, &DayFacts::isWorkday));
}

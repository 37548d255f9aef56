#include "core/findings/Findings.h"
#include "core/records/base/Calendar.h"
#include "core/records/classification/Classifier.h"
#include "core/records/store/Store.h"

namespace {

// Anything shorter is a glance at the time, not being on a screen.
constexpr Seconds minScreenUse = 60;
constexpr Seconds opening = 1800;
constexpr Seconds minOpening = 900;
constexpr Seconds beforeSleep = 1800;
constexpr Seconds infinity = std::numeric_limits<Seconds>::infinity();
constexpr SpanColumns namesOnly{.title = false, .url = false};

bool isScreenUse(const Span& span) { return span.kind == Span::Kind::active && span.duration() >= minScreenUse; }

std::optional<double> hoursAfter(Seconds midnight, std::optional<Seconds> moment) {
    return moment ? std::optional((*moment - midnight) / secondsPerHour) : std::nullopt;
}

std::optional<bool> openedWithComms(std::span<const Span> spans, const Classifier& classifier) {
    Seconds active = 0;
    Seconds deep = 0;
    Seconds comms = 0;
    for (const Span& span : spans) {
        if (span.kind != Span::Kind::active)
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
            const Seconds inside = std::min(block.end, from + secondsPerHour) - std::max(block.start, from);
            if (inside > 0)
                hours[hour % 24] += inside;
        }
    }
    return hours;
}

// Every screen's spans of one window. The narrower windows that a day needs are cut from it, not read again.
struct Screens {
    Interval window;
    std::vector<Span> mac;
    std::vector<Span> devices;

    Screens(const Store& store, Seconds from, Seconds to)
        : window{from, to}, mac(store.spans(from, to, namesOnly)), devices(store.deviceSpans(from, to, namesOnly)) {}

    bool covers(Seconds from, Seconds to) const { return from >= window.start && to <= window.end; }

    // The times of what still is screen use when cut to the window.
    std::vector<Span> uses(Seconds from, Seconds to) const {
        std::vector<Span> found;
        for (const auto* spans : {&mac, &devices}) {
            for (const Span& span : *spans) {
                Span cut{.start = std::max(span.start, from), .end = std::min(span.end, to), .kind = span.kind};
                if (isScreenUse(cut))
                    found.push_back(std::move(cut));
            }
        }
        return found;
    }
};

std::vector<Span> cutBefore(std::vector<Span> spans, Seconds from) {
    std::erase_if(spans, [from](const Span& span) { return span.end <= from; });
    for (Span& span : spans)
        span.start = std::max(span.start, from);
    return spans;
}

// Holds what is the same for all days of a run, so that it is read once.
class FactsReader {
public:
    FactsReader(const Store& store, int days, Seconds now, const Calendar& calendar, const Classifier& classifier)
        : m_store(store), m_calendar(calendar), m_classifier(classifier), m_now(now), m_kinds(Ledger::kinds(store)),
          m_coverageStart(store.coverageStart().value_or(now)) {
        if (const auto devicesStart = store.devicesStart())
            m_allScreensFrom = calendar.startOfDay(*devicesStart) + secondsPerDay;

        const Seconds today = calendar.startOfDay(now);
        QStringList keys;
        // The first day's sleep may be filed under the day before it.
        for (int back = days + 1; back >= 0; --back)
            keys.append(BodyDay::key(calendar.addDays(today, -back), calendar));
        m_bodies = store.bodyDays(keys);
    }

    DayFacts day(Seconds start) const {
        const Seconds next = m_calendar.addDays(start, 1);
        const Seconds end = std::min(m_now, next + Findings::dayCut);
        const auto dayBefore = body(m_calendar.addDays(start, -1));
        const auto day = body(start);
        const auto dayAfter = body(next);

        Screens screens(m_store, start, end);
        Ledger ledger = this->ledger(screens, {start, next}, day, stagesOf({&dayBefore, &day, &dayAfter}));
        const auto evening = screens.uses(start + DayFacts::eveningHour * secondsPerHour, end);
        const auto sleepStart = dayAfter ? dayAfter->sleepStart : std::nullopt;
        const auto screenBeforeSleep = sleepStart ? std::optional(wasOnScreen(screens, *sleepStart)) : std::nullopt;

        DayFacts facts = Findings::make(start, cutBefore(std::move(screens.mac), start + Findings::dayCut), evening,
                                        day, m_classifier);
        facts.ledger = std::move(ledger);
        facts.nightAfter = dayAfter;
        facts.allScreens = start >= m_allScreensFrom;
        facts.screenBeforeSleep = screenBeforeSleep;
        // A look at the phone in the middle of the night does not make the evening longer.
        if (sleepStart)
            facts.lateEnd = hoursAfter(start, Findings::lastScreen(evening, *sleepStart));
        return facts;
    }

private:
    std::optional<BodyDay> body(Seconds moment) const {
        const auto found = m_bodies.constFind(BodyDay::key(moment, m_calendar));
        return found != m_bodies.cend() ? std::optional(*found) : std::nullopt;
    }

    static std::vector<BodyDay::Stage> stagesOf(std::initializer_list<const std::optional<BodyDay>*> bodies) {
        std::vector<BodyDay::Stage> stages;
        for (const auto* body : bodies) {
            if (*body)
                stages.insert(stages.end(), (*body)->stages.begin(), (*body)->stages.end());
        }
        return stages;
    }

    Ledger ledger(const Screens& screens, Interval day, const std::optional<BodyDay>& body,
                  const std::vector<BodyDay::Stage>& sleep) const {
        Ledger::Input input{.from = std::max(day.start, m_coverageStart),
                            .to = std::min(m_now, day.end),
                            .mac = screens.mac,
                            .devices = screens.devices,
                            .kinds = m_kinds,
                            .sleep = sleep,
                            .activity = body ? body->activity : std::nullopt,
                            .lateUntil = screens.window.end};
        if (input.activity)
            input.workouts = input.activity->workouts;
        return input.to > input.from ? Ledger::compute(input) : Ledger();
    }

    bool wasOnScreen(const Screens& screens, Seconds sleepStart) const {
        const Seconds from = sleepStart - beforeSleep;
        if (screens.covers(from, sleepStart))
            return !screens.uses(from, sleepStart).empty();
        return !Screens(m_store, from, sleepStart).uses(from, sleepStart).empty();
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

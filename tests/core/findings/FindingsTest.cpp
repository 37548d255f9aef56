#include "core/findings/patterns/Finders.h"
#include "tests/core/findings/Wording.h"

using namespace testing;

namespace {

using Days = std::vector<DayFacts>;
using Change = std::function<void(DayFacts&)>;

// Workdays with sixteen waking hours of which nothing else is known: `count` of one kind, then `others` of another.
Days twoKinds(int count, const Change& kind, int others, const Change& otherKind) {
    Days days(count + others,
              {.metrics = {.activeSeconds = hours(1)}, .ledger = {.span = hours(24), .asleep = hours(8)}});
    for (int index = 0; index < count + others; ++index)
        (index < count ? kind : otherKind)(days[index]);
    return days;
}

Change operator+(const Change& first, const Change& second) {
    return [=](DayFacts& day) { first(day), second(day); };
}

Change sleptBefore(Seconds time) {
    return [=](DayFacts& day) { day.body = {.asleep = time}; };
}
Change hrv(double value) {
    return [=](DayFacts& day) { day.body = {.hrv = value}; };
}
Change moved(const BodyDay::Activity& activity) {
    return [=](DayFacts& day) { day.ledger.activity = activity; };
}
Change phone(Seconds time) {
    return [=](DayFacts& day) { day.ledger.byDevice[Device::Kind::iPhone] = time; };
}
Change screens(double share) {
    return [=](DayFacts& day) { day.ledger.screens = share * hours(16); };
}
Change bed(double hour) {
    return [=](DayFacts& day) { day.nightAfter = {.sleepStart = hours(hour)}; };
}
Change sleptAfter(Seconds time) {
    return [=](DayFacts& day) { day.nightAfter = {.asleep = time}; };
}
Change lateEnd(double hour) {
    return [=](DayFacts& day) { day.lateEnd = hour; };
}
Change screenInBed(bool on) {
    return [=](DayFacts& day) { day.screenBeforeSleep = on; };
}
Change deepAt(int hour, Seconds time) {
    return [=](DayFacts& day) { day.deepByHour[hour] = time; };
}

const Change shortNight = sleptBefore(hours(6));
const Change fullNight = sleptBefore(hours(7));
const Change workout = moved({.exercise = 1200});
const Change rest = moved({.exercise = 1199});
const Change devicesUnknown = [](DayFacts& day) { day.allScreens = false; };

QStringList ids(const Days& days, int limit = 8) {
    QStringList found;
    for (const Finding& finding : Findings::compute(days, limit))
        found.append(finding.id);
    return found;
}

QString told(const Finding& finding) {
    QStringList pieces{finding.id, finding.headline};
    for (const Finding::Bar& bar : finding.bars)
        pieces.append(bar.label + u": "_s + bar.text);
    return plain(pieces.join(u" | "_s));
}

} // namespace

TEST(Findings, EachKindOfPatternIsToldAndScored) {
    const struct {
        Days days;
        const char* text;
        double score;
    } cases[] = {
        {twoKinds(4, shortNight + phone(5400), 12, fullNight + phone(4200)),
         "short-night:phone | After nights under 6½ hours of sleep, you spend 20m more on your iPhone. | "
         "4 days after short nights: 1h 30m | 12 days after 7 hours or more: 1h 10m",
         2 * 1200 / 5400.},
        {twoKinds(4, workout + screens(0.35), 4, rest + screens(0.41)),
         "workout:screens | On days you work out, screens take up 6 percentage points less of your waking time. | "
         "4 days with a workout: 35% of waking hours | 4 days without: 41% of waking hours",
         2 * 0.06 / 0.41},
        {twoKinds(4, hrv(40) + screens(0.8), 4, hrv(51) + screens(0.7)),
         "low-hrv:off | On mornings your HRV is below your usual 46 ms, time off screens takes up 10 percentage points "
         "less of your waking time. | 4 days with lower HRV: 20% of waking hours | "
         "4 days at or above it: 30% of waking hours",
         2 * 0.1 / 0.3},
        {twoKinds(4, moved({.steps = 11000}) + bed(23.5), 4, moved({.steps = 4400}) + bed(24)),
         "steps:bedtime | On days you walk more than 7,500 steps, you fall asleep 30m earlier. | "
         "4 nights with more steps: 11:30 PM | 4 nights with fewer: midnight",
         2 * 0.5 / 6},
        {twoKinds(4, phone(7000) + sleptAfter(hours(7)), 5, phone(2600) + sleptAfter(hours(8))),
         "phone-day:sleep | On days with more than 30m on your iPhone, you sleep 1h less. | "
         "4 nights with more phone time: 7h | 5 nights with less: 8h",
         2 / 8.},
        {twoKinds(5, lateEnd(25) + sleptAfter(24000), 9, lateEnd(23.5) + sleptAfter(25800)),
         "late:sleep | Nights you're on a screen past 11:30 PM, you sleep 30m less. | "
         "5 nights on a screen past 11:30 PM: 6h 40m | 9 nights done by then: 7h 10m",
         std::sqrt(5) * 1800 / 25800 * 1.2},
        {twoKinds(4, screenInBed(true) + sleptAfter(24000), 4, screenInBed(false) + sleptAfter(22800)),
         "screen-bed:sleep | Nights a screen is still on in your last half hour awake, you sleep 20m more. | "
         "4 nights with a screen right before sleep: 6h 40m | 4 nights without: 6h 20m",
         2 * 0.05 * 1.1},
        {twoKinds(3, deepAt(23, 3600) + deepAt(0, 3600), 4, deepAt(10, 3600)),
         "window | Most of your long making stretches happen between 11:00 PM and 1:00 AM.", 0.6 * 1.5},
    };
    for (const auto& [days, text, score] : cases) {
        const auto found = Findings::compute(days, 8);
        ASSERT_EQ(found.size(), 1) << text;
        EXPECT_EQ(told(found[0]), QString::fromUtf8(text));
        EXPECT_NEAR(found[0].score, score, 1e-9) << text;
        const bool isSpecial = QStringList{u"late:sleep"_s, u"screen-bed:sleep"_s, u"window"_s}.contains(found[0].id);
        EXPECT_EQ(found[0].detail, isSpecial ? QString() : found[0].headline);
    }
}

TEST(Findings, WeakEvidenceIsNotTold) {
    const Change idle = [](DayFacts& day) { day.metrics.activeSeconds = 3599; };
    const std::pair<const char*, Days> cases[] = {
        {"six workdays",
         twoKinds(6, screenInBed(true) + sleptAfter(1), 9, idle + screenInBed(false) + sleptAfter(9e3))},
        {"a group of three", twoKinds(3, shortNight + phone(9000), 12, fullNight + phone(0))},
        {"a small difference", twoKinds(4, shortNight + phone(5399), 4, fullNight + phone(4200))},
        {"a small fraction", twoKinds(4, shortNight + phone(10000), 4, fullNight + phone(8600))},
        {"a night in between", twoKinds(4, sleptBefore(hours(6.5)) + phone(9000), 4, fullNight + phone(0))},
        {"a night without sleep", twoKinds(4, sleptBefore(0) + phone(9000), 4, fullNight + phone(0))},
        {"no word of movement", twoKinds(4, workout + phone(9000), 4, phone(0))},
        {"an unknown share", twoKinds(4, workout + screens(0.1) + devicesUnknown, 4, rest + screens(0.9))},
        {"an unknown evening",
         twoKinds(4, lateEnd(25) + sleptAfter(9e3) + devicesUnknown, 8, lateEnd(22) + sleptAfter(3e4))},
        {"a phone hardly used", twoKinds(4, phone(2000) + bed(22), 4, phone(1000) + bed(25))},
        {"little deep work", twoKinds(5, deepAt(9, 3599), 2, deepAt(9, 0))},
        {"not a number", twoKinds(4, shortNight + phone(NAN), 4, fullNight + phone(INFINITY))},
    };
    for (const auto& [name, days] : cases)
        EXPECT_THAT(ids(days), IsEmpty()) << name;
}

TEST(Findings, TheStrongestComeFirstAndEachConditionIsToldOnce) {
    const Days days = twoKinds(4, workout + phone(1500) + sleptAfter(hours(8)) + screenInBed(false) + deepAt(9, 3600),
                               4, rest + phone(100) + sleptAfter(hours(6)) + screenInBed(true) + deepAt(15, 3600));

    EXPECT_THAT(ids(days), ElementsAre("workout:phone", "window", "screen-bed:sleep"));
    EXPECT_THAT(ids(days, 1), ElementsAre("workout:phone"));
    EXPECT_THAT(ids(days, 0), IsEmpty());
}

TEST(Findings, TiesGoToTheEarlierOutcomeAndTheEarlierCondition) {
    const Days days =
        twoKinds(4, workout + shortNight + phone(1400) + bed(22), 4, rest + fullNight + phone(0) + bed(18));

    EXPECT_THAT(ids(days), ElementsAre("short-night:phone", "workout:phone"));
}

TEST(Findings, TheUsualValueIsTheMeanOfTheMiddlePair) {
    EXPECT_EQ(Findings::median({1, 2, 3, 4, 5, 6, 7}), std::nullopt);
    EXPECT_EQ(Findings::median({8, 1, 2, 3, 4, 5, 6, 7}), 4.5);
    EXPECT_EQ(Findings::median({9, 8, 1, 2, 3, 4, 5, 6, 7}), 4.5);
    EXPECT_EQ(Findings::lateHour(twoKinds(4, lateEnd(23), 4, lateEnd(23.5))), 23.5);
}

TEST(Findings, ClockNamesRoundToFiveMinutesAndWrapAround) {
    const std::pair<double, const char*> cases[] = {
        {0, "midnight"},   {24, "midnight"},   {23.99, "midnight"}, {12, "12:00 PM"},  {7.05, "7:05 AM"},
        {7.03, "7:00 AM"}, {-1.5, "10:30 PM"}, {25.25, "1:15 AM"},  {NAN, "midnight"},
    };
    for (const auto& [time, name] : cases)
        EXPECT_EQ(plain(Findings::clockName(time)), name) << time;
    EXPECT_EQ(Findings::hourName(12), "noon");
    EXPECT_EQ(Findings::hourName(24), "midnight");
}

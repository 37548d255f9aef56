#include "tests/core/records/Databases.h"
#include "tests/support/FakeClock.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"

#include <sqlite3.h>

using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr Seconds hour = secondsPerHour;

std::vector<std::pair<Seconds, Seconds>> times(const std::vector<Span>& spans) {
    std::vector<std::pair<Seconds, Seconds>> pairs;
    for (const Span& span : spans)
        pairs.emplace_back(span.start, span.end);
    return pairs;
}

TEST(StoreQueries, aWindowGivesEachOverlappingSpanOnceClippedAndInOrder) {
    TemporaryStore store;
    ASSERT_TRUE(store.insertSpans({{12.5 * hour, 14 * hour},
                                   {13 * hour, 14 * hour},
                                   {10 * hour, 11 * hour},
                                   {10 * hour, 11.5 * hour},
                                   {5.25 * hour, 11.25 * hour},
                                   {5 * hour, 11.75 * hour},
                                   {0, 12 * hour},
                                   {.start = 11 * hour, .end = 12 * hour, .device = "phone"}}));
    EXPECT_THAT(times(store.spans(11 * hour, 13 * hour)),
                ElementsAre(Pair(11 * hour, 12 * hour), Pair(11 * hour, 11.75 * hour), Pair(11 * hour, 11.25 * hour),
                            Pair(11 * hour, 11.5 * hour), Pair(12.5 * hour, 13 * hour)));
}

TEST(StoreQueries, textsComeBackAsStoredAndOnlyWhenAskedFor) {
    TemporaryStore store;
    const Span full = visit(10, "bücher.example", "<b>&\"'; DROP TABLE spans; 😀");
    const Span sparse{.start = 20, .end = 25, .kind = Span::Kind::idle, .title = ""};
    ASSERT_TRUE(store.insertSpans({full, sparse}));
    EXPECT_THAT(store.spans(0, 100), ElementsAre(full, sparse));

    Span withoutTitle = full;
    withoutTitle.title.reset();
    EXPECT_EQ(store.spans(0, 100, {.title = false}).front(), withoutTitle);
}

// An importer, a peer or a desktop entry may hand over texts of any size; no writer stores more than a reader needs.
TEST(StoreQueries, outsideTextsAreStoredOnlySoLong) {
    TemporaryStore store;
    const QString huge(4 << 20, u'x');
    const QString emoji = QString(300, u'a') + u"👩‍👩‍👧"_s.repeated(300);
    const Span span{.start = 0, .end = 5, .bundleID = huge, .app = huge, .title = emoji, .url = huge, .domain = huge};
    ASSERT_TRUE(store.insertSpans({span}));
    ASSERT_TRUE(store.replaceDeviceSpans({.id = "phone"}, 10, {{.start = 10, .end = 15, .app = huge}}, 0));

    const Span stored = store.spans(0, 5).at(0);
    EXPECT_EQ(stored.bundleID->size(), Span::longestBundleID);
    EXPECT_EQ(stored.app->size(), Span::longestName);
    EXPECT_EQ(stored.title, firstCharacters(emoji, Span::longestTitle));
    EXPECT_EQ(characterCount(*stored.title), Span::longestTitle);
    EXPECT_EQ(stored.url->size(), Span::longestAddress);
    EXPECT_EQ(stored.domain->size(), Span::longestDomain);
    for (const Span& device : store.deviceSpans(5, 15))
        EXPECT_EQ(device.app->size(), Span::longestName);

    // A health day comes from a peer that holds the key, which is no reason to keep whatever it sends.
    const QString day = "2025-03-30";
    ASSERT_TRUE(store.upsertBody({.day = day,
                                  .stages = {{1, 2, huge}},
                                  .source = emoji,
                                  .activity = BodyDay::Activity{.workouts = {{1, 2, huge}}}},
                                 1));
    ASSERT_TRUE(store.upsertBody({.day = huge}, 1));
    const auto days = store.bodyDays({day, firstCharacters(huge, BodyDay::longestText)});
    ASSERT_EQ(days.size(), 2);
    EXPECT_EQ(days[day].source, firstCharacters(emoji, BodyDay::longestText));
    EXPECT_EQ(days[day].stages.at(0).kind.size(), BodyDay::longestText);
    EXPECT_EQ(days[day].activity.value().workouts.at(0).name.size(), BodyDay::longestText);
}

// Counted in SQLite's own steps, which no busy machine can disturb.
TEST(StoreQueries, aDayCostsTheSameHoweverMuchIsStoredAroundIt) {
    const auto stepsWith = [](int days) {
        TemporaryStore store;
        std::vector<Span> spans;
        for (Seconds start = -days * secondsPerDay; start < days * secondsPerDay; start += hour)
            spans.push_back({start, start + 60});
        EXPECT_TRUE(store.insertSpans(spans) && store.replaceDeviceSpans({.id = "phone"}, spans[0].start, spans, 0));
        int steps = 0;
        sqlite3_progress_handler(
            store.connection().handle(), 1, [](void* count) { return ++*static_cast<int*>(count) * 0; }, &steps);
        EXPECT_EQ(store.spans(0, secondsPerDay).size() + store.deviceSpans(0, secondsPerDay).size(), 48U);
        EXPECT_EQ(store.coverageStart(), -days * secondsPerDay);
        sqlite3_progress_handler(store.connection().handle(), 0, nullptr, nullptr);
        return steps;
    };
    EXPECT_EQ(stepsWith(2), stepsWith(200));
}

TEST(StoreQueries, anExcludedDeviceStaysExcludedAndKeepsNoPages) {
    TemporaryStore store;
    EXPECT_EQ(store.coverageStart(), std::nullopt);
    store.insertSpan({500, 510});
    const Device phone{.id = "phone", .lastSeen = 7};
    ASSERT_TRUE(store.replaceDeviceSpans(phone, 0, {visit(100, "a.example"), visit(300, "b.example")}, 400));
    ASSERT_TRUE(store.replaceDeviceSpans(phone, 200, {visit(150, "c.example"), visit(250, "d.example")}, 450));

    const auto spans = store.deviceSpans(0, 1000);
    EXPECT_THAT(times(spans), ElementsAre(Pair(100, 105), Pair(250, 255)));
    EXPECT_EQ(spans[0],
              (Span{.start = 100, .end = 105, .bundleID = "com.google.Chrome", .app = "Chrome", .device = "phone"}));
    EXPECT_EQ(store.coverageStart(), 100);
    EXPECT_EQ(store.deviceUntil("phone"), 450);

    ASSERT_TRUE(store.setDeviceIncluded("phone", false));
    ASSERT_TRUE(store.replaceDeviceSpans(phone, 450, {}, 600));
    EXPECT_THAT(store.devices(), ElementsAre(Device{.id = "phone", .included = false, .lastSeen = 7}));
    EXPECT_TRUE(store.deviceSpans(0, 1000).empty());
    EXPECT_EQ(store.coverageStart(), 500);
}

TEST(StoreQueries, bareSpansAreTheBrowserTimeWithoutASite) {
    TemporaryStore store;
    const Span bare{.start = 10, .end = 40, .bundleID = "com.google.Chrome", .app = "Chrome"};
    Span idle = bare, elsewhere = bare, late = bare;
    idle.kind = Span::Kind::idle;
    elsewhere.device = "phone";
    late.start = 35;
    ASSERT_TRUE(store.insertSpans({idle, bare, elsewhere, late, visit(10, "example.com")}));

    const auto found = store.bareSpans({"com.apple.Safari", "com.google.Chrome"}, 35);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].span, bare);
    EXPECT_EQ(store.activeByApp(12)[0].seconds, 28 + 5 + 3);
    ASSERT_TRUE(store.replaceSpans({{found[0].id, {visit(20, "a.example")}}}));
    EXPECT_TRUE(store.bareSpans({"com.google.Chrome"}, 35).empty());
}

TEST(StoreQueries, inputAddsUpAndPartlyCoveredMinutesCountWhole) {
    TemporaryStore store;
    ASSERT_TRUE(store.addInput(1, 1, 2, 3));
    ASSERT_TRUE(store.addInput(1, 10, 0, 0));
    ASSERT_TRUE(store.addInput(2, 100, 0, 0));
    EXPECT_EQ(store.inputTotals(90, 150), (Store::InputTotals{111, 2, 3}));
    EXPECT_EQ(store.inputTotals(90, 120), (Store::InputTotals{11, 2, 3}));
    EXPECT_EQ(store.inputTotals(NAN, 1e300), (Store::InputTotals{111, 2, 3}));
}

TEST(StoreQueries, aHealthDayDeliveredAgainKeepsItsActivityAndGivesItsStages) {
    TemporaryStore store;
    const Seconds midnight = berlinTime(2025, 3, 30);
    BodyDay day{.day = "2025-03-30",
                .asleep = 100,
                .stages = {{midnight - hour, midnight + hour, "deep"}},
                .hrv = 40,
                .activity = BodyDay::Activity{.steps = 0}};
    ASSERT_TRUE(store.upsertBody(day, 1));
    BodyDay again = day;
    again.hrv = day.hrv = std::nullopt;
    again.activity = BodyDay::Activity{};
    ASSERT_TRUE(store.upsertBody(again, 2));

    EXPECT_EQ(store.bodyDays({"2025-03-29", "2025-03-30"}), (QHash<QString, BodyDay>{{day.day, day}}));
    EXPECT_THAT(store.sleepStages(berlinTime(2025, 3, 29), midnight, berlin()),
                ElementsAre(BodyDay::Stage{midnight - hour, midnight, "deep"}));
}

} // namespace

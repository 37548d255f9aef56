#include "core/records/privacy/TrackingRules.h"
#include "tests/Tessary/main-window-model/ModelFixture.h"

using testing::ElementsAre;

namespace {

using PeriodTest = ModelFixture;

TEST_F(PeriodTest, EachListIsComparedWithItsOwnKindOfTimeBefore) {
    constexpr Seconds hour = 3600;
    record({editing(on(5, 1, 9), hour), editing(on(6, 5, 9), 2 * hour), editing(on(6, 12, 9), 7 * hour),
            browsing(on(6, 11, 9), 3.5 * hour, "youtube.com"), editing(on(6, 18, 9), 3 * hour)});
    record({{.start = on(6, 13, 9), .end = on(6, 13, 16), .app = TrackingRules::hiddenName}});
    const Span chatting{
        .start = on(5, 31, 9), .end = on(5, 31, 13), .bundleID = "net.whatsapp.WhatsApp", .device = "p"};
    ASSERT_TRUE(store.replaceDeviceSpans({.id = "p"}, 0, {chatting}, clock.now()));
    open();

    struct Case {
        Tab tab;
        Range range;
        double totalHours;
        std::map<SiteTag, Seconds> before;
        QString label;
    };
    const Case cases[] = {
        {Tab::day, Range::week, 3, {{SiteTag::work, 3600}, {SiteTag::video, 1800}}, "vs. your last 7 days"},
        {Tab::apps, Range::day, 3, {{SiteTag::work, 3600}, {SiteTag::browser, 1800}}, "vs. your last 7 days"},
        {Tab::websites, Range::week, 17, {{SiteTag::video, 3.5 * hour}}, "vs. the week before"},
        {Tab::apps, Range::month, 22.5, {{SiteTag::work, hour}}, "vs. the month before"},
        {Tab::devices, Range::month, 22.5, {{SiteTag::chat, 4 * hour}}, "vs. the month before"},
    };
    for (const Case& expected : cases) {
        model->setRange(expected.range);
        model->setTab(expected.tab);
        settle();
        SCOPED_TRACE(testing::PrintToString(model->place()));

        std::map<SiteTag, Seconds> before;
        for (const auto& [tag, seconds] : model->before())
            before[tag] = std::round(seconds);
        EXPECT_EQ(before, expected.before);
        EXPECT_EQ(model->beforeLabel(), expected.label);
        EXPECT_EQ(model->detail().value().total, expected.totalHours * hour);
    }
}

// Spans stored before the clock was set back reach past now, and what has not happened yet counts for nothing: the
// stretches then agree with the lanes and readings of the same day.
TEST_F(PeriodTest, TodayCountsOnlyUpToNow) {
    record({editing(on(6, 18, 14), 7200), editing(on(6, 18, 16), 600)});
    const Span chatting{
        .start = on(6, 18, 14, 30), .end = on(6, 18, 17), .bundleID = "net.whatsapp.WhatsApp", .device = "p"};
    ASSERT_TRUE(store.replaceDeviceSpans({.id = "p"}, 0, {chatting}, clock.now()));
    open();

    const Detail& detail = model->detail().value();
    EXPECT_EQ(detail.total, 3600);
    ASSERT_EQ(detail.stretches.size(), 1U);
    EXPECT_EQ(detail.stretches[0].end, on(6, 18, 15));
    ASSERT_EQ(detail.phoneApps.size(), 1U);
    EXPECT_EQ(detail.phoneApps[0].seconds, 1800);
    EXPECT_EQ(detail.bucketCount, 24) << "the buckets still cover the whole day";
    ASSERT_EQ(model->figure().value().lanes.size(), 2U);
    EXPECT_EQ(model->figure()->lanes[0].seconds, detail.apps.at(0).seconds);
    EXPECT_EQ(model->hero().value().ledger.mac, detail.total);
}

struct FocusTest : ModelFixture {
    void SetUp() override {
        record({editing(on(6, 18, 10) + 30, 600), browsing(on(6, 18, 10, 10) + 30, 580, "example.org"),
                editing(on(6, 18, 13), 900)});
        open();
        ASSERT_EQ(model->detail().value().stretches.size(), 2U);
        first = model->detail()->stretches[0];
        second = model->detail()->stretches[1];
    }

    Detail::Stretch first;
    Detail::Stretch second;
};

TEST_F(FocusTest, HoldsTheStretchAsTheRulesShowItWithTheInputOfItsMinutes) {
    for (const int minute : {-1, 0, 20, 21})
        ASSERT_TRUE(store.addInput(truncated<qint64>(on(6, 18, 10) / 60) + minute, 100, 10, 1));
    ASSERT_TRUE(TrackingRules{.hiddenSites = {"example.org"}}.save(store));
    model->toggleFocus(first);
    settle();

    const TodayModel::Focus& focus = model->focus().value();
    EXPECT_EQ(focus.detail.total, 1180);
    EXPECT_EQ(std::tuple(focus.keys, focus.clicks, focus.scrolls), std::tuple(200, 20, 2));
    EXPECT_TRUE(focus.detail.sites.empty());
    EXPECT_FALSE(focus.spans.at(1).domain || focus.spans.at(1).url || focus.spans.at(1).title);
}

TEST_F(FocusTest, KeepsTheFormerStretchUntilTheNextIsLoaded) {
    model->toggleFocus(first);
    settle();
    model->toggleFocus(second);
    EXPECT_EQ(model->focusStart(), second.start);
    EXPECT_EQ(model->focus().value().start, first.start);
    settle();
    EXPECT_EQ(model->focus().value().start, second.start);

    model->toggleFocus(second);
    EXPECT_FALSE(model->focusStart() || model->focus());
    EXPECT_THAT(events(), ElementsAre("tab_open stretch", "tab_open stretch"));
}

TEST_F(FocusTest, AResultThatIsNoLongerWantedIsDropped) {
    model->toggleFocus(first);
    model->toggleFocus(first);
    settle();
    EXPECT_FALSE(model->focus());

    model->toggleFocus(first);
    model->select(on(6, 17));
    settle();
    EXPECT_FALSE(model->focusStart() || model->focus());
}

} // namespace

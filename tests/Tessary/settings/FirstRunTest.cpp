#include "Tessary/looks/SkinStore.h"
#include "Tessary/settings/first-run/ImportReportView.h"
#include "Tessary/settings/first-run/OnboardingFlow.h"
#include "core/records/privacy/TrackingRules.h"
#include "tests/Tessary/settings/SettingsFixture.h"

namespace {

using namespace testing;
using Report = ImportReportModel::Report;

class FirstRun : public SettingsFixture {
protected:
    // Each use begins where the one before it ended.
    void use(Seconds seconds, const QString& bundleID, const OptionalText& domain = {}) {
        store.insertSpan(
            {.start = next, .end = next + seconds, .bundleID = bundleID, .app = bundleID, .domain = domain});
        next += seconds;
    }

    static QStringList namesOf(const std::vector<Detail::Item>& items) {
        QStringList list;
        for (const Detail::Item& item : items)
            list << item.name;
        return list;
    }

    Seconds next = now - 10 * secondsPerDay;
};

TEST_F(FirstRun, ReturnLeadsANewPersonThroughThreePagesOfOneSize) {
    int finished = 0;
    OnboardingFlow flow(services, [&] { ++finished; });
    const Screen screen(flow);
    EXPECT_TRUE(screen.shows("You're set. Your days since today are ready."));
    desktop.windows.trusted = false;
    EXPECT_TRUE(screen.waitFor("You can turn these on later"));

    screen.press(Qt::Key_Return);
    EXPECT_TRUE(screen.waitFor("Your first day starts now"));
    screen.press(Qt::Key_Return);
    EXPECT_EQ(flow.sizeHint(), flow.size());
    const Skin before = SkinStore::shared().chosen();
    screen.click("Forest");
    EXPECT_EQ(SkinStore::shared().chosen(), Skin::forest);
    SkinStore::shared().pick(before);

    EXPECT_EQ(finished, 0);
    screen.press(Qt::Key_Return);
    EXPECT_EQ(finished, 1);
}

TEST_F(FirstRun, TheReportNeedsTwoDaysAndAnHourAndReachesBackNinetyDays) {
    EXPECT_FALSE(Report::compute(store, now));
    use(3000, "org.a");
    next += secondsPerDay;
    use(599, "org.a");
    EXPECT_FALSE(Report::compute(store, now)->isWorthShowing());
    use(1, "org.a");
    EXPECT_TRUE(Report::compute(store, now)->isWorthShowing());

    use(7200, "org.a");
    const Seconds later = now + 80.5 * secondsPerDay;
    const Report oneDay = Report::compute(store, later).value();
    EXPECT_EQ(oneDay.since, later - 90 * secondsPerDay);
    EXPECT_EQ(oneDay.screens, 7800);
    EXPECT_FALSE(oneDay.isWorthShowing());
}

TEST_F(FirstRun, TheReportListsTheFirstFourThatMayBeNamed) {
    use(9000, "com.google.Chrome", Sensitive::marker);
    use(8000, TrackingRules::hiddenName);
    next += secondsPerDay;
    for (int rank = 1; rank <= 5; ++rank)
        use(60 - rank, "com.google.Chrome", u"site%1.example"_s.arg(rank));
    use(60, "org.minute");
    use(59, "org.glance");

    const Report report = Report::compute(store, now).value();
    EXPECT_THAT(namesOf(report.apps), ElementsAre("com.google.Chrome", "org.minute"));
    EXPECT_THAT(namesOf(report.sites), ElementsAre("site1.example", "site2.example", "site3.example", "site4.example"));

    ImportReportView page(store, clock, {});
    EXPECT_TRUE(Screen(page).waitFor("Velmora found your last 2 days"));
    EXPECT_THAT(events.all(), ElementsAre(Field(&TelemetryEvent::name, "first_value_seen")));
}

TEST(ImportReport, TheSentenceNamesTheTwoLargestKnownTypes) {
    Report report{.days = 2, .screens = 8000, .types = {{SiteTag::other, 1200}}, .uncategorized = 1200};
    EXPECT_EQ(report.sentence(), "");
    EXPECT_FALSE(report.isLargelyUnsorted());
    report.types.push_back({SiteTag::social, 1000});
    EXPECT_EQ(report.sentence(), "Most of it went to Social (13%).");
    report.types.push_back({SiteTag::read, 600});
    EXPECT_EQ(report.sentence(), "Most of it went to Social (13%), then Reading, about 5m a day.");
    ++report.uncategorized;
    EXPECT_TRUE(report.isLargelyUnsorted());
}

} // namespace

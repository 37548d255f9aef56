#include "Tessary/recording/Notifier.h"

#include "core/records/base/NotificationCenter.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/Testing.h"
#include "tests/support/TrackedEvents.h"

#include <QSettings>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Notifications : public testing::Test {
protected:
    // The week before it ended with a 25-hour Sunday.
    const Seconds monday = berlinTime(2025, 10, 27);
    FakeClock clock{berlinTime(2025, 10, 27, 8, 59)};
    TemporaryStore store;
    QSettings settings{store.directory() + "/settings", QSettings::IniFormat};
    FakeDesktop desktop;
    int opened = 0;

    void work(Seconds from, Seconds to) {
        store.insertSpan({.start = from, .end = to, .bundleID = "com.microsoft.VSCode", .app = "Code"});
    }

    std::unique_ptr<Notifier> launch() {
        return std::make_unique<Notifier>(store, settings, clock, desktop.notifications, [this] { ++opened; });
    }

    // The titles that a launch at that time posts.
    QStringList launchAt(int day, int hour, int minute = 0) {
        clock.set(berlinTime(2025, 10, day, hour, minute));
        const auto notifier = launch();
        EXPECT_TRUE(eventually([&] { return notifier->isIdle(); }));
        QStringList titles;
        for (const auto& notification : std::exchange(desktop.notifications.posted, {}))
            titles << notification.title;
        return titles;
    }
};

TEST_F(Notifications, eachComesOnceInTheLateMorning) {
    for (int day = 26; day < 30; ++day)
        work(berlinTime(2025, 10, day, 13), berlinTime(2025, 10, day, 16));
    TrackedEvents events;
    EXPECT_THAT(launchAt(27, 8, 59), IsEmpty());
    EXPECT_THAT(launchAt(27, 9), ElementsAre("Last week", "Yesterday"));
    EXPECT_THAT(launchAt(27, 10), IsEmpty());
    EXPECT_THAT(launchAt(28, 11, 59), ElementsAre("Yesterday"));
    EXPECT_THAT(launchAt(29, 12), IsEmpty());
    EXPECT_THAT(events.take(), ElementsAre(TelemetryEvent::weekLetter(), TelemetryEvent::morningLine(false),
                                           TelemetryEvent::morningLine(false)));
}

TEST_F(Notifications, theLetterComesOnlyOnTheFirstTwoDaysAndTheSwitchesAreSeparate) {
    work(berlinTime(2025, 10, 26, 13), berlinTime(2025, 10, 26, 16));
    EXPECT_THAT(launchAt(29, 9), IsEmpty());
    settings.setValue("weekLetterOn", false);
    settings.setValue("morningLineOn", false);
    EXPECT_THAT(launchAt(27, 9), IsEmpty());
    settings.setValue("weekLetterOn", "not a Boolean");
    EXPECT_THAT(launchAt(28, 9), ElementsAre("Last week"));
}

TEST_F(Notifications, aPeriodWithTooLittleToTellIsNotTriedAgain) {
    work(berlinTime(2025, 10, 26, 13), berlinTime(2025, 10, 26, 13, 59));
    EXPECT_THAT(launchAt(27, 9), IsEmpty());
    work(berlinTime(2025, 10, 26, 14), berlinTime(2025, 10, 26, 18));
    EXPECT_THAT(launchAt(27, 10), IsEmpty());
    EXPECT_EQ(settings.value("lastWeekLetter").toDouble(), monday);
}

TEST_F(Notifications, theLastHourOfALongWeekCountsAndAClickOpensThatWeek) {
    work(berlinTime(2025, 10, 26, 22, 30), monday);
    const auto notifier = launch();
    notifier->check(berlinTime(2025, 10, 27, 9));
    ASSERT_TRUE(eventually([&] { return notifier->isIdle(); }));
    const auto& posted = desktop.notifications.posted;
    ASSERT_EQ(posted.size(), 2U);
    EXPECT_EQ(posted[0].identifier, "week-1761519600");
    EXPECT_EQ(posted[1].identifier, "morning-1761519600");
    EXPECT_THAT(posted[1].body.toStdString(), testing::HasSubstr("1:30"));

    std::vector<Seconds> weeks;
    const QObject context;
    QObject::connect(&NotificationCenter::shared(), &NotificationCenter::velmoraOpenWeek, &context, [&](Seconds week) {
        EXPECT_EQ(opened, 1) << "the window opens first";
        weeks.push_back(week);
    });
    emit desktop.notifications.clicked(posted[0]);
    emit desktop.notifications.clicked(posted[1]);
    EXPECT_EQ(opened, 2);
    EXPECT_THAT(weeks, ElementsAre(berlinTime(2025, 10, 20)));
}

} // namespace

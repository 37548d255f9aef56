#include "Tessary/main-window-lists/charts/Readouts.h"
#include "Tessary/main-window-lists/charts/Tracks.h"
#include "Tessary/main-window-lists/charts/UseSentence.h"
#include "Tessary/main-window-lists/items/views/ListColumn.h"
#include "Tessary/widgets/Kit.h"
#include "core/records/text/Language.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Screen.h"
#include "tests/support/Testing.h"

#include <QScopeGuard>

namespace {

BucketClock hours() { return {berlinTime(2025, 6, 18), secondsPerHour, 24, berlin()}; }

// Over the night in which the clocks go back.
BucketClock days(int first, int count) { return {berlinTime(2025, 10, first), secondsPerDay, count, berlin()}; }

QString ticksOf(const BucketClock& clock) {
    QStringList texts;
    for (const AxisLabel& label : clock.ticks())
        texts << label.text;
    return texts.join(u' ');
}

TEST(BucketClock, NamesHoursAndDaysAlsoAfterTheClocksChange) {
    EXPECT_EQ(hours().span({9, 11}), "09:00–12:00");
    EXPECT_EQ(hours().span({23, 23}), "23:00–24:00");
    EXPECT_EQ(days(1, 31).span({27, 27}), "Oct 28");
    EXPECT_EQ(days(1, 31).span({0, 30}), "Oct 1 – Oct 31");
    EXPECT_EQ(ticksOf(hours()), "00 03 06 09 12 15 18 21");
    EXPECT_EQ(ticksOf(days(23, 7)), "T F S S M T W");
    EXPECT_EQ(ticksOf(days(1, 31)), "1 8 15 22 29");
}

TEST(BucketClock, LittleUseDoesNotFillAChart) {
    const BarStacks little{{{Qt::red, 600}}};
    EXPECT_EQ(hours().cap(little), 900);
    EXPECT_EQ(days(1, 7).cap(little), 3600);
    EXPECT_EQ(hours().cap({{{Qt::red, 600}, {Qt::blue, 700}}, {{Qt::red, 1000}}}), 1300);
}

TEST(BucketClock, APointBesideTheChartMeansTheNearestBucket) {
    for (const auto& [x, bucket] : {std::pair{25.0, 2}, {95, 9}, {-40, 0}, {240, 23}, {1e300, 23}})
        EXPECT_EQ(hours().bucketAt(x, 240), bucket) << x;
}

TEST(UseSentence, TellsTimesForADayAndDaysForLongerPeriods) {
    Detail::Item item{.seconds = 5400,
                      .visits = 1,
                      .first = berlinTime(2025, 6, 18, 9, 5),
                      .last = berlinTime(2025, 6, 18, 17, 30),
                      .buckets = {0, 5000, 0, 400}};
    EXPECT_EQ(UseSentence::of(item, hours()).simplified(), "9:05 AM to 5:30 PM");
    item.visits = 2;
    EXPECT_EQ(UseSentence::of(item, hours()).simplified(), "Back 2 times, 9:05 AM to 5:30 PM");
    EXPECT_EQ(UseSentence::of(item, days(1, 7)), "On 2 of 7 days, about 45m a day");
    item.buckets.clear();
    EXPECT_EQ(UseSentence::of(item, days(1, 7)), "On 0 of 7 days, about 1h 30m a day");
}

// A screen reader hears the minutes that the figures show, as words.
TEST(BigReadout, CutsToTheMinuteButNeverShowsSomeTimeAsNone) {
    for (const auto& [seconds, text] : {std::pair{0.0, "0 minutes"},
                                        {0.5, "1 minute"},
                                        {3599, "59 minutes"},
                                        {3600, "1 hour"},
                                        {qQNaN(), "0 minutes"}}) {
        ViewHost host([seconds = seconds] { return BigReadout(seconds, Ink(), 34); });
        EXPECT_EQ(Screen(host).texts().join(u""), text);
    }
}

// The figures are drawn alike in every language, and heard in each one's words.
TEST(BigReadout, WritesItsUnitsAlikeInEveryLanguage) {
    const auto english = qScopeGuard([] { Language::activate({"en"}); });
    std::optional<QImage> drawn;
    for (const auto& [language, spoken] :
         {std::pair{"en", "5 hours, 57 minutes"}, {"de", "5 Stunden, 57 Minuten"}, {"ja", "5 時間 57 分"}}) {
        Language::activate({language});
        ViewHost host([] { return BigReadout(21'420, Ink(), 34); });
        const Screen screen(host);
        EXPECT_EQ(screen.texts().join(u""), QString::fromUtf8(spoken)) << language;
        const QImage image = host.grab().toImage();
        EXPECT_TRUE(!drawn || image == *drawn) << language;
        drawn = image;
    }
}

TEST(ReadoutRow, KeepsALongValueOnOneLine) {
    ViewHost host([] { return ReadoutRow(u"Seen"_s, u"Back 12 times, 9:05 AM to 11:30 PM"_s, Ink()); });
    const Screen screen(host, {160, 60});
    EXPECT_LT(screen.rect("Back 12 times, 9:05 AM to 11:30 PM").height(), 1.5 * screen.rect("Seen").height());
}

TEST(TrackAxis, ANarrowAxisStillLabelsEveryTick) {
    ViewHost host([] { return TrackAxis(hours().ticks(), 24, Ink()); });
    EXPECT_EQ(Screen(host, {150, 12}).texts().join(u' '), "00 03 06 09 12 15 18 21");
}

TEST(TrackBars, StacksPartsUpwardAndFadesThoseOutsideTheRange) {
    ViewHost host([] {
        const BarStacks stacks{{{Qt::red, 25}, {Qt::green, 0}, {Qt::blue, 25}}, {{Qt::red, 0.1}}, {{Qt::red, 1e9}}};
        return TrackBars(stacks, Ink(), {.cap = 100, .height = 40, .range = BucketRange{0, 1}})
            .background(Fill(Qt::white));
    });
    const Screen screen(host, {64, 40});
    const QImage image = host.grab().toImage();
    EXPECT_EQ(image.pixelColor(10, 35), Qt::red);
    EXPECT_EQ(image.pixelColor(10, 25), Qt::blue);
    EXPECT_GT(image.pixelColor(10, 15).lightness(), 230);
    EXPECT_EQ(image.pixelColor(32, 39), Qt::red) << "the least time still shows";
    EXPECT_NEAR(image.pixelColor(54, 1).green(), 255 * 0.72, 2);
}

TEST(ListColumn, ChartsGrowWithTheColumnWithinLimits) {
    for (const auto& [column, chart] : {std::pair{300, 96.0}, {500, 140.8}, {619, 178.88}, {620, 235.2}, {1500, 560}})
        EXPECT_NEAR(ListColumn::chartWidth(column), chart, 1e-9) << column;
}

} // namespace

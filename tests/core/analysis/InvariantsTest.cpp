// What must hold on any day, checked on generated ones.

#include "core/analysis/day/DayRow.h"
#include "core/analysis/detail/Detail.h"
#include "core/analysis/figure/FigureLoader.h"
#include "core/records/classification/Classifier.h"
#include "core/records/privacy/TrackingRules.h"
#include "tests/core/analysis/Fixtures.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/generator/RecordGenerator.h"

#include <numeric>

using namespace testing;

namespace {

// A thousandth of a second: rounding, but never a span.
constexpr Seconds tolerance = 1e-3;

double sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

template <class Entry>
Seconds secondsOf(const std::vector<Entry>& entries) {
    EXPECT_TRUE(std::ranges::is_sorted(entries, std::greater(), &Entry::seconds));
    return sum(each(entries, &Entry::seconds));
}

// Counts open spans from edge to edge, so it shares no code with the unions that it checks.
Seconds timeCovered(const std::vector<Span>& spans) {
    std::map<Seconds, int> changes;
    for (const Span& span : spans) {
        if (span.kind == Span::Kind::active) {
            ++changes[span.start];
            --changes[span.end];
        }
    }
    Seconds covered = 0;
    Seconds previous = 0;
    int open = 0;
    for (const auto& [moment, change] : changes) {
        covered += open > 0 ? moment - previous : 0;
        open += change;
        previous = moment;
    }
    return covered;
}

Detail detailOf(const Store& store, Seconds from, Seconds to) {
    return Detail::compute(store.spans(from, to), store.deviceSpans(from, to), {}, Classifier::builtin(), from, to);
}

// Five days around a given one, the last of them still running.
class GeneratedDays : public TestWithParam<QDate> {
protected:
    static constexpr int count = 5;

    void SetUp() override { ASSERT_TRUE(RecordGenerator(calendar).fill(store, count, now)); }

    Seconds edge(int index) const { return calendar.instant(GetParam().addDays(index - 2)); }

    TemporaryStore store;
    const Calendar calendar = berlin();
    const Seconds now = edge(count - 1) + 15 * secondsPerHour;
};

INSTANTIATE_TEST_SUITE_P(, GeneratedDays, Values(QDate(2025, 6, 18), QDate(2025, 3, 30), QDate(2025, 10, 26)),
                         [](const auto& info) { return info.param.toString(u"MMMMd").toStdString(); });

} // namespace

TEST_P(GeneratedDays, HoldTheCasesThatMatter) {
    const std::vector<Span> mac = store.spans(edge(0), edge(count - 1));
    EXPECT_NEAR(mac.size() / (count - 1.0), 1650, 150);
    EXPECT_TRUE(
        std::ranges::any_of(mac, [&](const Span& span) { return !calendar.isSameDay(span.start, span.end - 1); }));

    const Ledger ledger = Ledger::load(store, edge(0), edge(count), now, calendar);
    EXPECT_LT(ledger.screens, ledger.mac + ledger.byDevice.at(Device::Kind::iPhone) - 60) << "two screens at once";
    EXPECT_GT(store.inputTotals(edge(0), now).keys, 0);
    EXPECT_THAT(store.spans(now, edge(count)), IsEmpty());
}

TEST_P(GeneratedDays, ScreenTimeCountsNoSecondTwiceAndAgreesEverywhere) {
    const std::vector<DayCurve> curves = FigureLoader::days(store, edge(count - 1), count, calendar, now);
    const ScreenYear year = FigureLoader::year(store, now, calendar, now);
    for (int day = 0; day < count; ++day) {
        SCOPED_TRACE(day);
        std::vector<Span> spans = store.spans(edge(day), edge(day + 1));
        std::ranges::copy(store.deviceSpans(edge(day), edge(day + 1)), std::back_inserter(spans));
        const Seconds covered = timeCovered(spans);
        const DayRow row = DayRow::load(store, edge(day), {}, calendar, now);

        EXPECT_NEAR(row.ledger.screens, covered, tolerance);
        EXPECT_NEAR(totalLength(row.screens), covered, tolerance);
        EXPECT_NEAR(curves[day].screens, covered, tolerance);
        EXPECT_NEAR(year.screens[calendar.daysBetween(year.start, edge(day))], covered, tolerance);

        const Ledger& ledger = row.ledger;
        EXPECT_NEAR(ledger.asleep + ledger.screens + ledger.moving + ledger.offScreen(), ledger.span, tolerance);
        if (day > 0) {
            EXPECT_EQ(ledger.span, std::min(edge(day + 1), now) - edge(day));
        }
        EXPECT_NEAR(detailOf(store, edge(day), edge(day + 1)).total, ledger.mac, tolerance);
        EXPECT_NEAR(row.metrics.activeSeconds, ledger.mac, tolerance);
    }
}

TEST_P(GeneratedDays, ListsTypesAndBucketsAddUp) {
    // By the day, and by the hour. The buckets of a day end with its 24th hour, and so does the period here.
    for (const Interval period : {Interval{edge(0), edge(count)}, Interval{edge(2), edge(2) + secondsPerDay}}) {
        const Detail detail = detailOf(store, period.start, period.end);
        EXPECT_GT(detail.total, secondsPerHour);
        EXPECT_NEAR(secondsOf(detail.apps), detail.total, tolerance);
        EXPECT_NEAR(secondsOf(detail.typeTotals), detail.total, tolerance);
        EXPECT_NEAR(secondsOf(detail.siteTags()), secondsOf(detail.sites), tolerance);
        EXPECT_NEAR(secondsOf(detail.phoneTypeTotals), secondsOf(detail.phoneApps), tolerance);
        EXPECT_LE(sum(each(detail.stretches, &Detail::Stretch::active)), detail.total + tolerance);

        for (const auto* items : {&detail.apps, &detail.sites, &detail.phoneApps}) {
            for (const Detail::Item& item : *items) {
                EXPECT_NEAR(sum(item.buckets), item.seconds, tolerance);
                EXPECT_LE(secondsOf(item.children), item.seconds + tolerance);
            }
        }
    }
}

TEST_P(GeneratedDays, LayersAddUpToTheirLevelAndLevelsToTheirTime) {
    const FigureLoader::Window window(store, edge(count - 1), count, calendar, now);
    for (int day = 0; day < count; ++day) {
        const DayCurve& curve = window.curves[day];
        for (int bin = 0; bin < DayCurve::n; ++bin)
            EXPECT_NEAR(curve.layers[0][bin] + curve.layers[1][bin] + curve.layers[2][bin], curve.levels[bin], 1e-9);

        std::vector<Span> inBins = window.perDay[day];
        for (Span& span : inBins) {
            span.start = std::min(span.start, curve.start + secondsPerDay);
            span.end = std::min(span.end, curve.start + secondsPerDay);
        }
        EXPECT_NEAR(sum(curve.levels) * DayCurve::binLength, timeCovered(inBins), tolerance);
    }
}

TEST_P(GeneratedDays, AWindowReadInParallelIsTheSameWindow) {
    for (const int days : {0, 1, count, 28}) {
        const FigureLoader::Window plain(store, edge(count - 1), days, calendar, now);
        const auto parallel = FigureLoader::Window::readInParallel(store, edge(count - 1), days, calendar, now);
        EXPECT_EQ(parallel.edges, plain.edges) << days;
        EXPECT_TRUE(parallel.perDay == plain.perDay && parallel.bodies == plain.bodies) << days;
        for (int back = 0; back <= days; ++back)
            EXPECT_TRUE(parallel.figure(back, days) == plain.figure(back, days)) << back << " of " << days;
    }
}

TEST(AbsurdTimes, NeitherHangNorCrashAnyAnalysis) {
    const Seconds now = june(18, 15);
    const std::vector<Seconds> times{-INFINITY, -1e300, -1e13, 0, june(18, 9), 1e13, 1e19, 1e300, INFINITY};
    std::vector<Span> spans;
    for (const Seconds start : times) {
        for (const Seconds end : times)
            spans.push_back(onSite(u"github.com"_s, start, end));
    }
    TemporaryStore store;
    ASSERT_TRUE(store.insertSpans(spans));
    ASSERT_TRUE(store.replaceDeviceSpans({u"phone"_s}, -INFINITY, spans, now));
    ASSERT_TRUE(store.upsertBody({.day = u"2025-06-17"_s, .asleep = 1e300, .stages = {{-1e300, june(17, 8)}}}, now));

    const DayRow row = DayRow::load(store, june(18), {std::nullopt, Device::Kind::iPhone}, berlin(), now);
    EXPECT_EQ(row.ledger.screens, 15 * secondsPerHour);
    const FigureSet figure = FigureLoader::load(store, june(18), 28, berlin(), now);
    EXPECT_EQ(figure.day.screens, 15 * secondsPerHour);
    EXPECT_THAT(figure.usual, Each(1));
    EXPECT_EQ(FigureLoader::year(store, now, berlin(), now).screens.at(0), secondsPerDay);

    // A period that starts with the first record is as absurd as that record, and spans need not come from the store.
    spans.push_back(inApp(code, NAN, NAN));
    for (const Seconds from : times) {
        const Detail detail = Detail::compute(spans, spans, {}, Classifier::builtin(), from, now);
        EXPECT_THAT(detail.bucketCount, AllOf(Gt(0), Lt(10'000)));
    }
    EXPECT_THAT(Detail::compute(spans, spans, {}, Classifier::builtin()).sites, SizeIs(1));
    EXPECT_THAT(Ribbon::segments(spans, Classifier::builtin(), 60, 120), SizeIs(1));
    EXPECT_EQ(Metrics::compute(spans, Classifier::builtin()).switches, 0);
    EXPECT_EQ(Ledger::compute({.to = 100, .mac = spans}).screens, 100);
}

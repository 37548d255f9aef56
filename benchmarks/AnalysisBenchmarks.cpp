#include "benchmarks/support/StoredYears.h"
#include "benchmarks/support/Yardstick.h"
#include "core/analysis/day/DayRow.h"
#include "core/analysis/detail/Detail.h"
#include "core/analysis/figure/FigureLoader.h"
#include "core/findings/Findings.h"
#include "core/records/classification/Classifier.h"
#include "core/records/privacy/TrackingRules.h"

namespace {

using benchmark::DoNotOptimize;
using StoredYears::dayStart;
using StoredYears::now;

void measureLastDays(benchmark::State& state, int days, const std::function<void(const Store&)>& work) {
    Yardstick::measure(state, StoredYears::folder(state), dayStart(days - 1), now(), work);
}

void figureOf28Days(benchmark::State& state) {
    measureLastDays(state, 28, [](const Store& store) {
        DoNotOptimize(FigureLoader::load(store, dayStart(), 28, berlin(), now()));
    });
}

void windowOf125Days(benchmark::State& state) {
    measureLastDays(state, 125, [](const Store& store) {
        DoNotOptimize(FigureLoader::Window(store, dayStart(), 125, berlin(), now()));
    });
}

void curvesOf125Days(benchmark::State& state) {
    measureLastDays(state, 125, [](const Store& store) {
        DoNotOptimize(FigureLoader::days(store, dayStart(), 125, berlin(), now()));
    });
}

void detailOfMonth(benchmark::State& state) {
    measureLastDays(state, 31, [from = dayStart(30), to = dayStart(-1)](const Store& store) {
        DoNotOptimize(Detail::compute(store.spans(from, to), store.deviceSpans(from, to), TrackingRules::load(store),
                                      Classifier::builtin(), from, to));
    });
}

void rowsOfMonth(benchmark::State& state) {
    measureLastDays(state, 31, [](const Store& store) {
        const Calendar calendar = berlin();
        const Seconds moment = now();
        for (int day = 1; day <= 31; ++day) {
            const Seconds start = calendar.instant(QDate(2025, 12, day));
            DoNotOptimize(DayRow::load(store, start, {std::nullopt, Device::Kind::iPhone}, calendar, moment));
        }
    });
}

void factsOf125Days(benchmark::State& state) {
    measureLastDays(state, 126, [](const Store& store) {
        DoNotOptimize(Findings::facts(store, 125, now(), berlin(), Classifier::builtin()));
    });
}

void screenYear(benchmark::State& state) {
    measureLastDays(state, 365,
                    [](const Store& store) { DoNotOptimize(FigureLoader::year(store, now(), berlin(), now())); });
}

void fiveTimes(benchmark::internal::Benchmark* benchmark) { benchmark->Apply(StoredYears::oneAndFive)->Iterations(5); }

BENCHMARK(figureOf28Days)->Apply(fiveTimes);
BENCHMARK(windowOf125Days)->Apply(fiveTimes);
BENCHMARK(curvesOf125Days)->Apply(fiveTimes);
BENCHMARK(detailOfMonth)->Apply(fiveTimes);
BENCHMARK(rowsOfMonth)->Apply(fiveTimes);
BENCHMARK(factsOf125Days)->Apply(fiveTimes);
BENCHMARK(screenYear)->Apply(fiveTimes);

} // namespace

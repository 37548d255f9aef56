// How long the person waits for the main window's loads, by the clock on the wall and before anything is drawn. With
// drawing, the day is to be there within 150 ms, a step within 100, a month's list within 250 and the month tab within
// 300. The counter "held_ms" is how long the call itself kept the main thread: at most 16 for making the model.

#include "Tessary/main-window-model/TodayModel.h"
#include "benchmarks/support/StoredYears.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using StoredYears::dayStart;
using StoredYears::oneAndFive;
using Tab = TodayModel::Tab;

class Window {
public:
    explicit Window(benchmark::State& state)
        : m_state(state), m_store(Store::reading(StoredYears::folder(static_cast<int>(state.range())))) {}

    void open() { model.emplace(m_store, m_clock); }

    void settle() {
        waitUntil([this] { return !model->loading(); });
    }

    // One iteration: from the start of `action` until `isThere`.
    void measure(const std::function<void()>& action, const std::function<bool()>& isThere) {
        QElapsedTimer timer;
        timer.start();
        action();
        m_heldMilliseconds += static_cast<double>(timer.nsecsElapsed()) / 1e6;
        waitUntil(isThere);
        m_state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        m_state.counters["held_ms"] = {m_heldMilliseconds, benchmark::Counter::kAvgIterations};
    }

    bool hasDetail() const { return model->detail() && model->loadedRange() == model->detailRange(); }
    bool hasDay() const { return hasDetail() && model->hero() && model->hero()->id == model->selected(); }

private:
    static void waitUntil(const std::function<bool()>& done) {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    benchmark::State& m_state;
    Store m_store;
    FakeClock m_clock{StoredYears::now()};
    double m_heldMilliseconds = 0;

public:
    std::optional<TodayModel> model;
};

void modelOpensOnDay(benchmark::State& state) {
    Window window(state);
    for ([[maybe_unused]] const auto iteration : state) {
        window.measure([&] { window.open(); }, [&] { return window.hasDay() && !window.model->days().empty(); });
        window.model.reset();
    }
}

void modelLoadsEverything(benchmark::State& state) {
    Window window(state);
    for ([[maybe_unused]] const auto iteration : state) {
        window.measure([&] { window.open(); }, [&] { return !window.model->loading(); });
        window.model.reset();
    }
}

void modelStepsOneDay(benchmark::State& state) {
    Window window(state);
    window.open();
    for ([[maybe_unused]] const auto iteration : state) {
        window.settle();
        window.measure([&] { window.model->step(-1); }, [&] { return window.hasDay(); });
    }
}

void modelLoadsMonthList(benchmark::State& state) {
    Window window(state);
    window.open();
    window.model->setTab(Tab::websites);
    for ([[maybe_unused]] const auto iteration : state) {
        window.model->select(dayStart());
        window.settle();
        window.measure([&] { window.model->setRange(TodayModel::Span_::month); }, [&] { return window.hasDetail(); });
    }
}

void modelLoadsMonthTab(benchmark::State& state) {
    Window window(state);
    window.open();
    for ([[maybe_unused]] const auto iteration : state) {
        window.model->setTab(Tab::day);
        window.settle();
        window.measure([&] { window.model->openJournal(); }, [&] { return !window.model->loadingMonth(); });
    }
}

void byTheWallClock(benchmark::internal::Benchmark* benchmark) {
    benchmark->Apply(oneAndFive)->UseManualTime()->Iterations(5);
}

BENCHMARK(modelOpensOnDay)->Apply(byTheWallClock);
BENCHMARK(modelLoadsEverything)->Apply(byTheWallClock);
BENCHMARK(modelStepsOneDay)->Apply(byTheWallClock);
BENCHMARK(modelLoadsMonthList)->Apply(byTheWallClock);
BENCHMARK(modelLoadsMonthTab)->Apply(byTheWallClock);

} // namespace

// The main window on a year of records, drawn. The day is to be on screen within 150 ms of opening and within 100 ms
// of a step, by the clock on the wall; a hover or a scroll step is to repaint within 8 ms; and the program is to stay
// under 150 MB however often the window is opened.

#include "benchmarks/support/WindowSession.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

namespace {

Skin lookOf(benchmark::State& state) {
    const Skin look = Skin::allCases().at(static_cast<std::size_t>(state.range()));
    state.SetLabel(look.rawValue().toStdString());
    return look;
}

double residentMegabytes() {
    QFile pages(u"/proc/self/statm"_s);
    if (!pages.open(QIODevice::ReadOnly))
        return 0;
    return pages.readAll().split(' ').value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void windowOpensOnDay(benchmark::State& state) {
    StoredYears::folder(1);
    for ([[maybe_unused]] const auto iteration : state) {
        std::optional<WindowSession> session(std::in_place, lookOf(state));
        session->open();
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}

void windowStepsOneDay(benchmark::State& state) {
    WindowSession session(lookOf(state));
    session.open();
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        session.finishLoading();
        state.ResumeTiming();
        session.model().step(-1);
        session.drawDay();
    }
}

// Calls `move` with 0, 1, 2… and draws after each.
void repaints(benchmark::State& state, const std::function<void(WindowSession&, int)>& move) {
    WindowSession session(lookOf(state));
    session.open();
    session.finishLoading();
    for (int frame = 0; state.KeepRunning(); ++frame) {
        move(session, frame);
        WindowSession::draw();
    }
}

void windowHoversScene(benchmark::State& state) {
    repaints(state, [](WindowSession& session, int frame) {
        QTest::mouseMove(session.window().windowHandle(), {320 + frame * 3 % 500, 400});
    });
}

void windowHoversLongView(benchmark::State& state) {
    repaints(state, [](WindowSession& session, int frame) {
        session.pageBar().setValue(800);
        QTest::mouseMove(session.window().windowHandle(), {400 + frame * 37 % 600, 200 + frame * 11 % 200});
    });
}

void windowScrollsPage(benchmark::State& state) {
    repaints(state, [](WindowSession& session, int frame) {
        session.pageBar().setValue(frame * 40 % session.pageBar().maximum());
    });
}

void windowScrollsSidebar(benchmark::State& state) {
    repaints(state, [](WindowSession& session, int frame) { session.sidebarBar().setValue(frame * 40); });
}

// Run it alone for "resident_MB" to mean anything.
void windowReopens(benchmark::State& state) {
    WindowSession session;
    const auto openAndClose = [&] {
        session.open();
        session.finishLoading();
        session.window().close();
        WindowSession::draw();
    };
    for (int warmUp = 0; warmUp < 5; ++warmUp)
        openAndClose();
    const double before = residentMegabytes();
    for ([[maybe_unused]] const auto iteration : state)
        openAndClose();
    state.counters["growth_MB"] = residentMegabytes() - before;
    session.open();
    session.finishLoading();
    state.counters["resident_MB"] = residentMegabytes();
}

void inEveryLook(benchmark::internal::Benchmark* benchmark) { benchmark->DenseRange(0, Skin::allCases().size() - 1); }

BENCHMARK(windowOpensOnDay)->Apply(inEveryLook)->UseRealTime()->Iterations(5);
BENCHMARK(windowStepsOneDay)->Apply(inEveryLook)->UseRealTime()->Iterations(10);
BENCHMARK(windowHoversScene)->Apply(inEveryLook)->Iterations(100);
BENCHMARK(windowHoversLongView)->Apply(inEveryLook)->Iterations(100);
BENCHMARK(windowScrollsPage)->Apply(inEveryLook)->Iterations(100);
BENCHMARK(windowScrollsSidebar)->Apply(inEveryLook)->Iterations(100);
BENCHMARK(windowReopens)->Iterations(100);

} // namespace

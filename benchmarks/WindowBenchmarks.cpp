// The main window's day, drawn. Each figure is that of the slowest look, which the label names.

#include "benchmarks/support/Measures.h"
#include "benchmarks/support/WindowSession.h"
#include "core/analysis/Statistics.h"
#include "platform/process/Process.h"

#include <QTest>

namespace {

using StoredYears::oneAndFive;

// `turn` is called that many times for each look, with 0, 1, 2…, and gives its milliseconds.
void measureLooks(benchmark::State& state, int turns, const std::function<void(Skin)>& prepare,
                  const std::function<double(int)>& turn) {
    double slowest = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        for (const Skin look : Skin::allCases()) {
            prepare(look);
            std::vector<double> times;
            for (int index = 0; index < turns; ++index)
                times.push_back(turn(index));
            if (const double usual = *Statistics::upperMiddle(times); usual > slowest) {
                slowest = usual;
                state.SetLabel(look.rawValue().toStdString());
            }
        }
    }
    state.counters["ms"] = slowest;
}

void modelIsMade(benchmark::State& state) {
    Store store = Store::reading(StoredYears::folder(state));
    const FakeClock clock(StoredYears::now());
    std::vector<double> held;
    std::vector<double> loaded;
    for ([[maybe_unused]] const auto iteration : state) {
        std::optional<TodayModel> model;
        held.push_back(wallMilliseconds([&] { model.emplace(store, clock); }));
        loaded.push_back(wallMilliseconds([&] { WindowSession::waitUntil([&] { return !model->loading(); }); }));
    }
    state.counters["held_ms"] = *Statistics::upperMiddle(held);
    state.counters["loaded_ms"] = *Statistics::upperMiddle(loaded);
}

// From before the window and its model exist. The very first time also pays for the fonts and the formatters.
void windowOpens(benchmark::State& state) {
    const QString folder = StoredYears::folder(state);
    const auto open = [&](int) {
        std::optional<WindowSession> session;
        return wallMilliseconds([&] { session.emplace(folder).open(); });
    };
    state.counters["first_ms"] = open(0);
    measureLooks(state, 3, WindowSession::showLook, open);
}

void windowSteps(benchmark::State& state) {
    WindowSession session(StoredYears::folder(state));
    session.open();
    measureLooks(state, 5, WindowSession::showLook, [&](int) {
        session.finishLoading();
        return wallMilliseconds([&] {
            session.model().step(-1);
            session.drawDay();
        });
    });
}

// Calls `move` with 0, 1, 2… and draws after each.
void repaints(benchmark::State& state, const std::function<void(WindowSession&, int)>& move) {
    WindowSession session(StoredYears::folder(state));
    session.open();
    session.finishLoading();
    measureLooks(state, 40, WindowSession::showLook, [&](int frame) {
        return processorMilliseconds([&] {
            move(session, frame);
            WindowSession::draw();
        });
    });
}

void windowHoversScene(benchmark::State& state) {
    repaints(state, [](WindowSession& session, int frame) {
        QTest::mouseMove(session.window().windowHandle(), {320 + frame * 12, 400});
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

// Its memory figures mean something only in a process of its own.
void windowReopens(benchmark::State& state) {
    WindowSession session(StoredYears::folder(state));
    const auto openAndClose = [&] {
        session.open();
        session.finishLoading();
        session.window().close();
        WindowSession::draw();
    };
    // With the slow loads as well, which an opening repeats only after ten minutes or a change.
    for (int warmUp = 0; warmUp < 5; ++warmUp) {
        session.model().reload(true);
        openAndClose();
    }
    // As the window does once it has been left alone for a moment.
    const auto residentAtRest = [] {
        Process::returnFreeMemory();
        return memoryMegabytes("VmRSS");
    };
    const double before = residentAtRest();
    for ([[maybe_unused]] const auto iteration : state)
        openAndClose();
    state.counters["growth_MB"] = residentAtRest() - before;
    state.counters["peak_MB"] = memoryMegabytes("VmHWM");
}

BENCHMARK(modelIsMade)->Apply(oneAndFive)->Iterations(3);
BENCHMARK(windowOpens)->Apply(oneAndFive)->Iterations(1);
BENCHMARK(windowSteps)->Apply(oneAndFive)->Iterations(1);
BENCHMARK(windowHoversScene)->Apply(oneAndFive)->Iterations(1);
BENCHMARK(windowHoversLongView)->Apply(oneAndFive)->Iterations(1);
BENCHMARK(windowScrollsPage)->Apply(oneAndFive)->Iterations(1);
BENCHMARK(windowScrollsSidebar)->Apply(oneAndFive)->Iterations(1);
BENCHMARK(windowReopens)->Apply(oneAndFive)->Iterations(100);

} // namespace

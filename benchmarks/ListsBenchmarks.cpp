// The lists and the month tab in the main window, drawn.

#include "Tessary/main-window-lists/items/ItemsPane.h"
#include "benchmarks/support/Measures.h"
#include "benchmarks/support/WindowSession.h"
#include "core/analysis/Statistics.h"

#include <QLineEdit>
#include <QTest>

namespace {

using Tab = TodayModel::Tab;

constexpr int turnsPerRound = 18;

// Calls `open` from the day tab, for another month each time, and draws once the model `hasIt`.
void opensMonths(benchmark::State& state, const std::function<void(TodayModel&, Seconds month)>& open,
                 const std::function<bool(const TodayModel&, Seconds month)>& hasIt) {
    WindowSession session(StoredYears::folder(state));
    TodayModel& model = session.model();
    session.open();
    for (int back = 1; state.KeepRunning(); ++back) {
        state.PauseTiming();
        const Seconds month = model.calendar().addMonths(model.monthStart(model.today()), -back);
        model.setTab(Tab::day);
        model.select(month);
        session.finishLoading();
        state.ResumeTiming();

        open(model, month);
        WindowSession::waitUntil([&] { return hasIt(model, month); });
        WindowSession::draw();
    }
}

void listOpensMonth(benchmark::State& state) {
    opensMonths(
        state,
        [](TodayModel& model, Seconds) {
            model.setTab(Tab::websites);
            model.setRange(TodayModel::Span_::month);
        },
        [](const TodayModel& model, Seconds) { return model.loadedRange() == model.detailRange(); });
}

void monthTabOpens(benchmark::State& state) {
    opensMonths(
        state, [](TodayModel& model, Seconds month) { model.openJournal(month); },
        [](const TodayModel& model, Seconds month) {
            return !model.loadingMonth() && model.monthTypes().contains(month);
        });
}

// 20,000 visits of a minute, each to another page, spread over the month and over that many sites.
std::vector<Span> manyPages(int sites) {
    std::vector<Span> spans;
    for (int page = 0; page < 20'000; ++page) {
        const Seconds start = StoredYears::dayStart(30) + page * 2 * secondsPerMinute;
        const QString site = u"site%1.example"_s.arg(page * 7 % sites);
        spans.push_back({.start = start,
                         .end = start + secondsPerMinute,
                         .bundleID = u"com.google.Chrome"_s,
                         .app = u"Google Chrome"_s,
                         .title = u"Everything there is to know about number %1"_s.arg(page),
                         .url = u"https://%1/articles/%2"_s.arg(site).arg(page),
                         .domain = site});
    }
    return spans;
}

// On a month of `state.range()` sites with the first one picked: each round calls `use` with 0, 1, 2… and draws after
// each.
void usesLongList(benchmark::State& state, const std::function<void(WindowSession&, int)>& use) {
    const QTemporaryDir folder;
    if (!Store(folder.path()).insertSpans(manyPages(static_cast<int>(state.range()))))
        return state.SkipWithError("could not write the records");
    WindowSession session(folder.path());
    session.open();
    session.model().select(StoredYears::dayStart(20));
    session.model().setTab(Tab::websites);
    session.model().setRange(TodayModel::Span_::month);
    session.finishLoading();
    QTest::keyClick(session.window().findChild<ItemsPane*>(), Qt::Key_Down);
    WindowSession::draw();

    // Each turn counts with its usual time, or the figure would be that of the machine's worst moment.
    std::array<std::vector<double>, turnsPerRound> times;
    for ([[maybe_unused]] const auto round : state) {
        for (int turn = 0; turn < turnsPerRound; ++turn) {
            times[turn].push_back(processorMilliseconds([&] {
                use(session, turn);
                WindowSession::draw();
            }));
        }
    }
    state.counters["worst_ms"] = std::ranges::max(Statistics::valuesOf(times, Statistics::upperMiddle));
}

// Types a text that at first matches everything, then takes it back.
void listSearches(benchmark::State& state) {
    usesLongList(state, [](WindowSession& session, int turn) {
        QTest::keyClick(session.window().findChild<QLineEdit*>(), "number 12\b\b\b\b\b\b\b\b\b"[turn]);
    });
}

void listScrolls(benchmark::State& state) {
    usesLongList(state, [](WindowSession& session, int turn) { session.pageBar().setValue(turn * 96); });
}

void listMovesSelection(benchmark::State& state) {
    usesLongList(state, [](WindowSession& session, int) {
        QTest::keyClick(session.window().findChild<ItemsPane*>(), Qt::Key_Down);
    });
}

BENCHMARK(listOpensMonth)->Apply(StoredYears::oneAndFive)->UseRealTime()->Iterations(6);
BENCHMARK(monthTabOpens)->Apply(StoredYears::oneAndFive)->UseRealTime()->Iterations(6);
BENCHMARK(listSearches)->ArgName("sites")->Arg(5000)->Arg(1)->Iterations(5);
BENCHMARK(listScrolls)->ArgName("sites")->Arg(5000)->Arg(1)->Iterations(5);
BENCHMARK(listMovesSelection)->ArgName("sites")->Arg(5000)->Iterations(5);

} // namespace

// Times what the main thread does and what the person waits for. Meant for a copy of a real store: the privacy pass
// rewrites records.

#include "Tessary/main-window-model/TodayModel.h"
#include "Tessary/phone/AppDirectory.h"
#include "Tessary/phone/AppTypes.h"
#include "Tessary/self-tests/SelfTest.h"
#include "core/analysis/figure/FigureLoader.h"
#include "core/findings/Findings.h"
#include "core/records/classification/Classifier.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/store/Store.h"

#include <QElapsedTimer>

namespace {

constexpr Seconds maxBlocked = 0.1;
constexpr Seconds maxUntilFigure = 1;
constexpr Seconds patience = 120;
constexpr Seconds loopTurn = 0.005;

class Stopwatch {
public:
    Stopwatch() { m_timer.start(); }
    Seconds elapsed() const { return static_cast<double>(m_timer.nsecsElapsed()) / 1e9; }

private:
    QElapsedTimer m_timer;
};

// What the window waits for, in the order in which it is looked at.
struct Awaited {
    const char* name;
    bool (*isThere)(const TodayModel&);
};

constexpr std::array<Awaited, 5> awaited{{
    {"figure", [](const TodayModel& model) { return model.figure().has_value(); }},
    {"detail", [](const TodayModel& model) { return model.detail().has_value(); }},
    {"sidebar", [](const TodayModel& model) { return !model.days().empty(); }},
    {"year", [](const TodayModel& model) { return model.year().has_value(); }},
    {"patterns", [](const TodayModel& model) { return model.historyDays() >= 1; }},
}};

struct Arrival {
    const Awaited* what;
    Seconds after;
};

void timeSteps(const SelfTest& test, Store& store) {
    constexpr int figureDays = 28;
    constexpr int manyDays = 125;
    const Clock& clock = test.clock;
    const Calendar calendar = clock.calendar();
    const Seconds day = clock.startOfToday();
    const Seconds end = day + secondsPerDay;
    const Seconds monthAgo = day - 30 * secondsPerDay;
    const TodayModel::LaneKinds lanes{std::nullopt, Device::Kind::iPhone, Device::Kind::iPad};

    const auto step = [&](const char* name, const std::function<void()>& work) {
        const Stopwatch stopwatch;
        work();
        test.report.line(QString::asprintf("%-26s %8.1f ms", name, stopwatch.elapsed() * 1000));
    };
    step("one day query", [&] { store.spans(day, end); });
    step("day row", [&] { TodayModel::makeRow(store, day, lanes, calendar, clock.now()); });
    step("menu bar ledger", [&] { Ledger::load(store, day, end, clock.now(), calendar); });
    step("figure (28 days)",
         [&] { FigureLoader::Window(store, day, figureDays, calendar, clock.now()).figure(0, figureDays); });
    step("year", [&] { FigureLoader::year(store, day, calendar, clock.now()); });
    step("all days", [&] { FigureLoader::Window(store, day, manyDays, calendar, clock.now()); });
    step("one month detail", [&] {
        Detail::compute(store.spans(monthAgo, end), {}, TrackingRules::load(store), Classifier::builtin(), monthAgo,
                        end);
    });
    step("launch privacy pass", [&] { store.redact(TrackingRules::load(store)); });
    step("patterns facts", [&] { Findings::facts(store, manyDays, clock.now(), calendar, Classifier::builtin()); });
}

// In order of time. What has not come when the model has nothing left to load never will.
std::vector<Arrival> waitForLoads(const TodayModel& model, const Stopwatch& stopwatch) {
    std::vector<Arrival> arrivals;
    do {
        SelfTest::wait(loopTurn);
        for (const Awaited& each : awaited) {
            if (std::ranges::count(arrivals, &each, &Arrival::what) == 0 && each.isThere(model))
                arrivals.push_back({&each, stopwatch.elapsed()});
        }
    } while (arrivals.size() < awaited.size() && model.loading() && stopwatch.elapsed() < patience);
    return arrivals;
}

bool opensInTime(const SelfTest& test, Store& store) {
    const Stopwatch stopwatch;
    TodayModel model(store, test.clock);
    const Seconds blocked = stopwatch.elapsed();
    model.reload(true);
    model.reload(true);
    const std::vector<Arrival> arrivals = waitForLoads(model, stopwatch);

    test.report.line(QString::asprintf("OPEN main thread blocked    %8.1f ms", blocked * 1000));
    for (const Arrival& arrival : arrivals)
        test.report.line(QString::asprintf("OPEN %-22s %8.1f ms", arrival.what->name, arrival.after * 1000));

    const Awaited* figure = &awaited.front();
    return blocked <= maxBlocked && arrivals.size() == awaited.size() &&
           std::ranges::find(arrivals, figure, &Arrival::what)->after <= maxUntilFigure;
}

} // namespace

void SelfTests::perf(const SelfTest& test) {
    Store store(test.operands.first());
    SiteTags::load(store);
    AppTypes::install();
    AppDirectory::shared();

    timeSteps(test, store);
    if (opensInTime(test, store))
        test.report.ok();
    else
        test.report.failed(u"too slow"_s);
}

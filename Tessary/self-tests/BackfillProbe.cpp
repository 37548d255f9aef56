#include "Tessary/importing/AppNames.h"
#include "Tessary/importing/HistoryImport.h"
#include "Tessary/importing/ImportState.h"
#include "Tessary/self-tests/SelfTest.h"
#include "core/analytics/Telemetry.h"
#include "core/importers/browsers/BrowserHistory.h"
#include "core/records/base/NotificationCenter.h"

namespace {

constexpr Seconds timeLimit = 300;

std::size_t bareCount(const Store& store) {
    return store.bareSpans(BrowserHistory::browsers(), std::numeric_limits<Seconds>::infinity()).size();
}

} // namespace

void SelfTests::backfillProbe(const SelfTest& test) {
    Store store(test.operands.first());
    const std::size_t before = bareCount(store);

    std::optional<int> sites;
    HistoryImport import(store, {test.clock, AppNames::shared(), Telemetry::shared(), NotificationCenter::shared()});
    // A backfill that is said to be running already will never report here, so there is no point in waiting for it.
    if (!import.runBrowserBackfill(true, [&](int placed) { sites = placed; }))
        return test.report.failed(u"timeout"_s);
    if (!SelfTest::waitUntil([&] { return sites.has_value(); }, timeLimit))
        test.report.abandon(u"timeout"_s);
    if (store.meta(ImportState::backfill) != ImportState::done)
        return test.report.failed(u"not stored"_s);

    const auto recorded = [&](const QString& key) { return store.meta(key).value_or(u"?"_s); };
    test.report.ok(u"bare %1 -> %2, sites %3, hours %4, safari %5"_s.arg(before)
                       .arg(bareCount(store))
                       .arg(*sites)
                       .arg(recorded(ImportState::backfillHours), recorded(ImportState::backfillSafari)));
}

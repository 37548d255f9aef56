#include "Tessary/importing/EarlierHistory.h"
#include "Tessary/importing/ImportState.h"
#include "Tessary/self-tests/SelfTest.h"
#include "core/importers/TimingImport.h"

namespace {

// The days that this switch reports begin at 16:00 UTC.
constexpr Seconds dayOffset = 8 * secondsPerHour;

} // namespace

void SelfTests::importTiming(const SelfTest& test) {
    Store store;
    const Seconds since = ImportState::importPoint(store, test.clock.now());
    std::vector<Span> spans = TimingImport::spans(TimingImport::defaultURL(), since);
    const auto count = spans.size();
    const int days = EarlierHistory::dayCount(spans, dayOffset);

    if (EarlierHistory::save(store, EarlierHistory::Source::timing, std::move(spans), since, days))
        test.report.ok("spans", count, "days", days);
    else
        test.report.failed(u"not stored"_s);
}

#include "Tessary/phone/SummarySync.h"
#include "Tessary/self-tests/SelfTest.h"
#include "core/analysis/figure/FigureLoader.h"
#include "core/records/store/Store.h"

namespace {

constexpr qsizetype shownCharacters = 600;

} // namespace

void SelfTests::summary(const SelfTest& test) {
    const Store store;
    const Calendar calendar = test.clock.calendar();
    const Seconds now = test.clock.now();
    const Seconds yesterday = calendar.addDays(calendar.startOfDay(now), -1);
    SummarySync::Options options{.skin = test.arguments.look(), .mac = u"selftest"_s};

    const FigureSet figure = FigureLoader::load(store, yesterday, 1, calendar, now);
    const DaySummary summary = SummarySync::build(store, yesterday, options, figure, calendar, now);
    test.report.line(firstCharacters(summary.json(), shownCharacters));

    const OptionalText path = test.arguments.after(u"dump"_s);
    if (!path)
        return test.report.ok();

    options.names = true;
    const std::vector<DaySummary> summaries = SummarySync::recent(store, options, calendar, now);
    const auto json = Json::encode(summaries);
    if (!json)
        return test.report.failed(u"a summary holds a number that is not finite"_s);
    SelfTest::writeFile(*path, *json);
    test.report.ok("dumped", summaries.size());
}

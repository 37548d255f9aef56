#include "Tessary/phone/AppDirectory.h"
#include "Tessary/phone/AppTypes.h"
#include "Tessary/self-tests/SelfTest.h"
#include "core/analysis/detail/Detail.h"
#include "core/records/classification/Classifier.h"
#include "core/records/classification/SiteTags.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/store/Store.h"

namespace {

constexpr Seconds lookBack = 90 * secondsPerDay;
constexpr std::size_t untypedListed = 25;

std::vector<Detail::Item> untyped(std::vector<Detail::Item> items) {
    std::erase_if(items, [](const Detail::Item& item) { return item.tag != SiteTag::other; });
    items.resize(std::min(items.size(), untypedListed));
    return items;
}

Seconds browsingWithoutSite(const std::vector<Span>& spans) {
    Seconds total = 0;
    for (const Span& span : spans) {
        if (span.kind == Span::Kind::active && !span.domain && span.bundleID &&
            SiteTags::browsers().contains(*span.bundleID))
            total += span.duration();
    }
    return total;
}

} // namespace

void SelfTests::typesDump(const SelfTest& test) {
    const Store store;
    SiteTags::load(store);
    // Made for the genres in its cache, which type the applications that no table knows.
    AppDirectory::shared();
    AppTypes::install();

    const Seconds now = test.clock.now();
    std::vector<Span> spans = store.spans(now - lookBack, now);
    const Seconds withoutSite = browsingWithoutSite(spans);
    const Detail detail = Detail::compute(std::move(spans), {}, TrackingRules::load(store), Classifier::builtin());

    for (const auto& [tag, seconds] : detail.typeTotals)
        test.report.line("TYPE", rawValue(tag), Report::hours(seconds));
    for (const Detail::Item& app : untyped(detail.apps))
        test.report.line("APP", app.id, app.name, Report::minutes(app.seconds));
    for (const Detail::Item& site : untyped(detail.sites))
        test.report.line("SITE", site.id, Report::minutes(site.seconds));
    test.report.line("BROWSER_NO_DOMAIN_H", Report::hours(withoutSite));
}

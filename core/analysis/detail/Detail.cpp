#include "core/analysis/detail/Detail.h"

#include "core/analysis/Spans.h"
#include "core/analysis/Tally.h"
#include "core/analysis/detail/ItemList.h"
#include "core/analysis/detail/PrivacyFilter.h"
#include "core/analysis/detail/Stretches.h"
#include "core/records/classification/AppCatalog.h"
#include "core/records/classification/SiteTags.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/L.h"

namespace {

constexpr Seconds longestDay = 25 * secondsPerHour;
// Every item holds all the buckets, so a period stretched by an absurd time must not have one for each of its days.
constexpr int mostBuckets = 20 * 366;

bool isHidden(const Span& span) { return span.app == TrackingRules::hiddenName; }

// Passed through on the way to somewhere else.
bool isStartPage(const QString& domain) {
    return domain == u"newtab" || domain == u"new-tab-page" || domain == u"start.duckduckgo.com";
}

bool hasTitle(const Span& span) { return span.title && !span.title->isEmpty(); }

Seconds earliestStart(const std::vector<Span>& mac, const std::vector<Span>& devices) {
    std::optional<Seconds> earliest;
    for (const std::vector<Span>* spans : {&mac, &devices}) {
        for (const Span& span : *spans) {
            if (!earliest || numberLess(span.start, *earliest))
                earliest = span.start;
        }
    }
    return earliest.value_or(0);
}

void placeBuckets(Detail& detail, Seconds from, std::optional<Seconds> to) {
    detail.bucketStart = from;
    if (to && *to - from > longestDay) {
        detail.bucketSize = secondsPerDay;
        detail.bucketCount = std::min(rounded((*to - from) / secondsPerDay), mostBuckets);
    }
}

void addTotals(Detail& detail, const std::vector<Span>& spans, SiteTags::Memo& tags) {
    Tally<SiteTag> types;
    for (const Span& span : spans) {
        detail.total += span.duration();
        if (isHidden(span))
            detail.hidden += span.duration();
        else
            types.add(tags.type(span), span.duration());
    }
    detail.typeTotals = types.ranked<Detail::TypeTotal>();
}

void addApps(Detail& detail, const std::vector<Span>& spans, const Classifier& classifier, const SiteTags& tags) {
    ItemList apps(detail, classifier);
    for (const Span& span : spans) {
        const OptionalText& key = span.bundleID ? span.bundleID : span.app;
        if (!key)
            continue;
        ItemList::Group& app = apps.add(*key, span, [&] { return span.app.value_or(u"Unknown"_s); });
        if (!span.domain && hasTitle(span))
            app.addToChild(*span.title, *span.title, span);
    }

    detail.apps = std::move(apps).sorted();
    for (Detail::Item& app : detail.apps)
        app.tag = app.name == TrackingRules::hiddenName ? SiteTag::other : tags.appTag(app.id);
}

void addSites(Detail& detail, const std::vector<Span>& spans, const Classifier& classifier, const SiteTags& tags) {
    ItemList sites(detail, classifier);
    QHash<QString, QString> pageKeys;
    for (const Span& span : spans) {
        if (!span.domain || isStartPage(*span.domain))
            continue;
        ItemList::Group& site = sites.add(*span.domain, span, [&] { return TrackingRules::displayName(*span.domain); });
        if (!span.url)
            continue;
        auto page = pageKeys.constFind(*span.url);
        if (page == pageKeys.constEnd())
            page = pageKeys.insert(*span.url, Detail::pageKey(*span.url));
        site.addToChild(*page, hasTitle(span) ? *span.title : *page, span);
    }

    detail.sites = std::move(sites).sorted();
    for (Detail::Item& site : detail.sites)
        site.tag = tags.tag(site.id);
}

void addPhoneApps(Detail& detail, const std::vector<Span>& spans, const Classifier& classifier, SiteTags::Memo& tags) {
    ItemList apps(detail, classifier);
    Tally<SiteTag> types;
    for (const Span& span : spans) {
        if (!isActive(span) || AppCatalog::services().contains(orEmpty(span.bundleID)))
            continue;
        types.add(tags.type(span), span.end - span.start);
        const QString key =
            orEmpty(span.device) + Detail::deviceSeparator + orEmpty(span.bundleID ? span.bundleID : span.app);
        apps.add(key, span, [&] { return AppCatalog::name(span.bundleID).value_or(span.app.value_or(u"App"_s)); });
    }

    detail.phoneTypeTotals = types.ranked<Detail::TypeTotal>();
    detail.phoneApps = std::move(apps).sorted();
    for (Detail::Item& app : detail.phoneApps)
        app.tag = tags.tags().appTag(app.id.section(Detail::deviceSeparator, -1, -1, QString::SectionSkipEmpty));
}

} // namespace

std::vector<Detail::TypeTotal> Detail::siteTags() const {
    Tally<SiteTag> types;
    for (const Item& site : sites)
        types.add(site.tag, site.seconds);
    return types.ranked<TypeTotal>();
}

Detail Detail::compute(std::vector<Span> mac, const std::vector<Span>& devices, const TrackingRules& rules,
                       const Classifier& classifier, std::optional<Seconds> from, std::optional<Seconds> to) {
    Detail detail;
    placeBuckets(detail, from ? *from : earliestStart(mac, devices), to);

    const std::vector<Span> spans = visible(std::move(mac), rules);
    SiteTags::Memo tags(SiteTags::current.get());
    addTotals(detail, spans, tags);
    addApps(detail, spans, classifier, tags.tags());
    addSites(detail, spans, classifier, tags.tags());
    addPhoneApps(detail, devices, classifier, tags);
    detail.stretches = findStretches(spans);
    return detail;
}

std::vector<Span> Detail::visible(std::vector<Span> spans, const TrackingRules& rules) {
    std::erase_if(spans, [](const Span& span) { return !isActive(span) || !hasLength(span); });
    if (!std::ranges::is_sorted(spans, {}, &Span::start))
        std::ranges::stable_sort(spans, {}, &Span::start);

    PrivacyFilter privacy(rules);
    for (Span& span : spans)
        privacy.apply(span);
    return spans;
}

QString Detail::privateName() { return Sensitive::autoName(); }

QString Detail::displayName(const Span& span) {
    if (span.domain)
        return TrackingRules::displayName(*span.domain);
    return span.app ? TrackingRules::displayName(*span.app) : L("Unknown");
}

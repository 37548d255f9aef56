#include "core/analysis/detail/PrivacyFilter.h"

#include "core/analysis/Spans.h"
#include "core/records/privacy/TrackingRules.h"

void PrivacyFilter::apply(Span& span) {
    if (!span.domain) {
        if (!m_rules.keepWindowTitles)
            span.title.reset();
        return;
    }

    Site& visited = site(*span.domain);
    if (visited.hidden)
        span.domain.reset();
    else if (const OptionalText& pseudoDomain = marker(visited, span))
        span.domain = pseudoDomain;
    else if (m_rules.keepPages)
        return;
    span.url.reset();
    span.title.reset();
}

PrivacyFilter::Site& PrivacyFilter::site(const QString& domain) {
    const auto known = m_sites.find(domain);
    return known != m_sites.end() ? *known : *m_sites.insert(domain, {.hidden = m_rules.hidesDomain(domain)});
}

const OptionalText& PrivacyFilter::marker(Site& site, const Span& span) {
    const QString& title = orEmpty(span.title);
    const auto known = site.markerByTitle.constFind(title);
    if (known != site.markerByTitle.constEnd())
        return *known;
    return *site.markerByTitle.insert(title, m_rules.marker(span.domain, span.title));
}

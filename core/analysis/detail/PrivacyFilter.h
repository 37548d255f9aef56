#pragma once

#include "core/records/Span.h"

#include <QHash>

struct TrackingRules;

// Takes out of a span what the rules keep private, judging each site and title once. For one computation on one thread.
class PrivacyFilter {
public:
    explicit PrivacyFilter(const TrackingRules& rules) : m_rules(rules) {}

    void apply(Span& span);

private:
    struct Site {
        bool hidden = false;
        QHash<QString, OptionalText> markerByTitle;
    };

    Site& site(const QString& domain);
    const OptionalText& marker(Site& site, const Span& span);

    const TrackingRules& m_rules;
    QHash<QString, Site> m_sites;
};

#pragma once

#include "core/records/Span.h"
#include "core/records/privacy/TrackingRules.h"

#include <QHash>

// Takes out of spans what the rules do not keep, deciding about each site once. For one pass on one thread.
class Redactor {
public:
    explicit Redactor(TrackingRules rules) : m_rules(std::move(rules)) {}

    // Gives the number of rules that changed the span. A span that has been through is not changed again.
    int apply(Span& span);

private:
    struct Verdict {
        bool replaced = false;
        // What takes the domain's place; nothing for a hidden site.
        OptionalText domain;
    };

    bool redactSite(Span& span);
    bool redactApp(Span& span) const;
    bool dropPage(Span& span) const;
    bool dropWindowTitle(Span& span) const;
    Verdict judge(const QString& domain) const;
    bool isPrivateTitle(const QString& title);

    TrackingRules m_rules;
    QHash<QString, Verdict> m_verdicts;
    QHash<QString, bool> m_recentTitles;
};

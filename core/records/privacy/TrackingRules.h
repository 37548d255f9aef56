#pragma once

#include "core/records/base/Numbers.h"
#include "core/records/privacy/Sensitive.h"

#include <map>
#include <set>

class Store;
struct Span;

// What the person wants recorded, and what not. Changes other than a pause go through RulesKeeper, which also applies
// them to what is already stored.
struct TrackingRules {
    Seconds pausedUntil = 0;
    // Bundle identifiers.
    QStringList hiddenApps;
    // Each stands for its subdomains too.
    QStringList hiddenSites;
    std::set<Sensitive::Kind> privateKinds{Sensitive::Kind::adult};
    bool keepWindowTitles = true;
    bool keepPages = true;
    // From siteHash() to the chosen name, so that the rules do not give away the site.
    std::map<QString, QString> namedSites;
    QString autoLabel;

    // Stored, untranslated, in place of a hidden application's name.
    static inline const QString hiddenName = u"Hidden"_s;

    // Both also set Sensitive::autoLabel. Saving is all or nothing.
    static TrackingRules load(const Store& store);
    [[nodiscard]] bool save(Store& store) const;

    bool isPaused(Seconds at) const { return at < pausedUntil; }
    bool hidesDomain(const OptionalText& domain) const;
    bool hidesApp(const OptionalText& bundleID) const;

    // The person's name for the host or for one of its parents.
    OptionalText label(const QString& host) const;
    // The pseudo-domain to store in place of the host, if any.
    OptionalText marker(const OptionalText& domain, const OptionalText& title) const;
    bool isPrivate(const OptionalText& domain, const OptionalText& title) const;

    // Does to one span of this computer what the privacy pass does to a stored one. True if it changed.
    bool redact(Span& span) const;

    // The entry for `hiddenSites` out of what the person typed or pasted.
    static OptionalText normalizeSite(const QString& typed);
    static QString siteHash(const QString& host);
    static bool isMarker(const OptionalText& domain);
    // A stored domain, or application name, as the person reads it.
    static QString displayName(const QString& domain);

    bool operator==(const TrackingRules&) const = default;
};

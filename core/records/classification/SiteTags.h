#pragma once

#include "core/records/Span.h"
#include "core/records/base/Guarded.h"
#include "core/records/classification/SiteTag.h"

#include <QHash>
#include <QSet>

#include <functional>

class Store;

// Decides the type of every site and application: the person's choice, else a built-in table, else a guess.
struct SiteTags {
    using Table = QHash<QString, SiteTag>;
    using Lookup = std::function<std::optional<SiteTag>(const QString& bundleID)>;
    class Memo;

    // The person's choices, by domain or bundle identifier in lower case.
    Table user;

    SiteTag tag(const QString& domain) const;
    SiteTag appTag(const OptionalText& bundleID) const;

    // The choices as last loaded or set. A computation takes one copy and keeps to it.
    static Guarded<SiteTags> current;
    // Asked, on any thread, about applications that no table knows.
    static Guarded<Lookup> systemLookup;

    // Both also replace `current`. No tag removes the choice; false means that nothing was changed.
    static SiteTags load(const Store& store);
    [[nodiscard]] static bool set(Store& store, const QString& domain, std::optional<SiteTag> tag);

    static SiteTag guess(const QString& lowerCaseDomain);
    static SiteTag guessApp(const QString& bundleID);
    // From an App Store genre or an application's declared category.
    static std::optional<SiteTag> fromGenre(const QString& genre);

    static const Table& builtin();
    static const Table& builtinApps();
    static const QSet<QString>& browsers();

    bool operator==(const SiteTags&) const = default;
};

// Types each domain and application once. For one computation on one thread.
class SiteTags::Memo {
public:
    explicit Memo(SiteTags tags) : m_tags(std::move(tags)) {}

    const SiteTags& tags() const { return m_tags; }
    SiteTag type(const Span& span);

private:
    SiteTags m_tags;
    Table m_sites;
    Table m_apps;
};

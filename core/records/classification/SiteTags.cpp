#include "core/records/classification/SiteTags.h"

#include "core/records/base/Hosts.h"
#include "core/records/classification/BundleRules.h"
#include "core/records/classification/tables/LinuxApps.h"
#include "core/records/privacy/Sensitive.h"
#include "core/records/store/Store.h"

namespace {

const QString metaKey = u"site_tags"_s;

SiteTags::Table parse(const QString& text) {
    SiteTags::Table user;
    for (const QString& line : text.split(u'\n')) {
        const qsizetype tab = line.indexOf(u'\t');
        if (const auto tag = tab > 0 ? fromRawValue<SiteTag>(line.sliced(tab + 1)) : std::nullopt)
            user.insert(line.first(tab), *tag);
    }
    return user;
}

QString storedForm(const SiteTags::Table& user) {
    QStringList lines = user.keys();
    lines.sort();
    for (QString& line : lines)
        line += u'\t' + rawValue(user[line]);
    return lines.join(u'\n');
}

template <class Compute>
SiteTag remembered(SiteTags::Table& answers, const QString& key, Compute compute) {
    if (const auto answer = answers.constFind(key); answer != answers.constEnd())
        return *answer;
    return *answers.insert(key, compute());
}

} // namespace

Guarded<SiteTags> SiteTags::current;
Guarded<SiteTags::Lookup> SiteTags::systemLookup;

SiteTag SiteTags::tag(const QString& domain) const {
    const QString host = domain.toLower();
    if (const auto chosen = Hosts::lookUp(user, host))
        return *chosen;
    if (host.startsWith(Sensitive::markerCharacter))
        return SiteTag::other;
    const auto known = Hosts::lookUp(builtin(), host);
    return known ? *known : guess(host);
}

SiteTag SiteTags::appTag(const OptionalText& bundleID) const {
    if (!bundleID)
        return SiteTag::other;
    for (const QString& key : {bundleID->toLower(), *bundleID}) {
        if (const auto chosen = user.constFind(key); chosen != user.constEnd())
            return *chosen;
    }
    if (browsers().contains(*bundleID))
        return SiteTag::browser;
    for (const Table* table : {&builtinApps(), &linuxAppTypes()}) {
        if (const auto known = lookUpBundle(*table, *bundleID))
            return *known;
    }
    const Lookup lookup = systemLookup.get();
    const auto declared = lookup ? lookup(*bundleID) : std::nullopt;
    return declared ? *declared : guessApp(*bundleID);
}

SiteTags SiteTags::load(const Store& store) {
    SiteTags tags{parse(store.meta(metaKey).value_or(QString()))};
    current.set(tags);
    return tags;
}

bool SiteTags::set(Store& store, const QString& domain, std::optional<SiteTag> tag) {
    SiteTags tags;
    const bool saved = store.transaction([&] {
        tags = load(store);
        if (tag)
            tags.user.insert(domain.toLower(), *tag);
        else
            tags.user.remove(domain.toLower());
        return store.setMeta(metaKey, storedForm(tags.user));
    });
    if (saved)
        current.set(tags);
    return saved;
}

SiteTag SiteTags::Memo::type(const Span& span) {
    if (span.domain)
        return remembered(m_sites, *span.domain, [&] { return m_tags.tag(*span.domain); });
    if (span.bundleID)
        return remembered(m_apps, *span.bundleID, [&] { return m_tags.appTag(span.bundleID); });
    return SiteTag::other;
}

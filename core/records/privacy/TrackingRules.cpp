#include "core/records/privacy/TrackingRules.h"

#include "core/records/base/Hosts.h"
#include "core/records/privacy/Redactor.h"
#include "core/records/privacy/UnsavedPause.h"
#include "core/records/store/Store.h"
#include "core/records/text/L.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QUrl>

namespace {

QStringList lines(const OptionalText& text) { return text.value_or(QString()).split(u'\n', Qt::SkipEmptyParts); }

QString flag(bool on) { return on ? u"1"_s : u"0"_s; }

Seconds parseMoment(const QString& text) { return text == text.trimmed() ? text.toDouble() : 0; }

std::set<Sensitive::Kind> parseKinds(const QString& text) {
    std::set<Sensitive::Kind> kinds;
    for (const QString& piece : text.split(u',')) {
        if (const auto kind = fromRawValue<Sensitive::Kind>(piece))
            kinds.insert(*kind);
    }
    return kinds;
}

QString kindsText(const std::set<Sensitive::Kind>& kinds) {
    QStringList pieces;
    for (const auto kind : kinds)
        pieces.append(rawValue(kind));
    return pieces.join(u',');
}

std::map<QString, QString> parseNames(const OptionalText& text) {
    std::map<QString, QString> names;
    for (QString line : lines(text)) {
        while (line.startsWith(u'\t'))
            line.remove(0, 1);
        if (const qsizetype tab = line.indexOf(u'\t'); tab > 0 && tab + 1 < line.size())
            names[line.first(tab)] = line.sliced(tab + 1);
    }
    return names;
}

QString namesText(const std::map<QString, QString>& names) {
    QStringList entries;
    // A line break in a pasted name would end its line, or leave it empty and the site unprotected.
    for (const auto& [hash, name] : names)
        entries.append(hash + u'\t' + QString(name).replace(u'\n', u' '));
    return entries.join(u'\n');
}

} // namespace

TrackingRules TrackingRules::load(const Store& store) {
    // Asked first: it may be saved and forgotten while the stored one is being read.
    const auto unsavedPause = UnsavedPause::until(store);
    TrackingRules rules{.pausedUntil = parseMoment(store.meta(u"paused_until"_s).value_or(QString())),
                        .hiddenApps = lines(store.meta(u"hidden_apps"_s)),
                        .hiddenSites = lines(store.meta(u"hidden_sites"_s)),
                        .privateKinds = parseKinds(store.meta(u"private_kinds"_s).value_or(u"adult"_s)),
                        .keepWindowTitles = store.meta(u"keep_window_titles"_s) != flag(false),
                        .keepPages = store.meta(u"keep_pages"_s) != flag(false),
                        .namedSites = parseNames(store.meta(u"named_sites"_s)),
                        .autoLabel = store.meta(u"auto_label"_s).value_or(QString())};
    rules.pausedUntil = unsavedPause.value_or(rules.pausedUntil);
    Sensitive::autoLabel.set(rules.autoLabel);
    return rules;
}

bool TrackingRules::save(Store& store) const {
    const bool saved = store.transaction([&] {
        return store.setMeta(u"paused_until"_s, QString::number(pausedUntil, 'f', QLocale::FloatingPointShortest)) &&
               store.setMeta(u"hidden_apps"_s, hiddenApps.join(u'\n')) &&
               store.setMeta(u"hidden_sites"_s, hiddenSites.join(u'\n')) &&
               store.setMeta(u"private_kinds"_s, kindsText(privateKinds)) &&
               store.setMeta(u"keep_window_titles"_s, flag(keepWindowTitles)) &&
               store.setMeta(u"keep_pages"_s, flag(keepPages)) &&
               store.setMeta(u"named_sites"_s, namesText(namedSites)) && store.setMeta(u"auto_label"_s, autoLabel);
    });
    if (saved)
        Sensitive::autoLabel.set(autoLabel);
    return saved;
}

bool TrackingRules::hidesDomain(const OptionalText& domain) const {
    if (!domain || hiddenSites.isEmpty())
        return false;
    // An entry hidden from a list keeps the letters of the address it was recorded from, and the next visit may be
    // written otherwise.
    return std::ranges::any_of(hiddenSites, [&](const QString& site) { return Hosts::isWithin(*domain, site); });
}

bool TrackingRules::hidesApp(const OptionalText& bundleID) const { return bundleID && hiddenApps.contains(*bundleID); }

OptionalText TrackingRules::label(const QString& host) const {
    if (namedSites.empty())
        return std::nullopt;
    for (const QString& name : Hosts::selfAndParents(host.toLower())) {
        if (const auto entry = namedSites.find(siteHash(name)); entry != namedSites.end() && name.contains(u'.'))
            return entry->second;
    }
    return std::nullopt;
}

OptionalText TrackingRules::marker(const OptionalText& domain, const OptionalText& title) const {
    if (isMarker(domain))
        return domain;
    if (const OptionalText name = domain ? label(*domain) : std::nullopt)
        return Sensitive::markerCharacter + *name;
    return isPrivate(domain, title) ? OptionalText(Sensitive::marker) : std::nullopt;
}

bool TrackingRules::isPrivate(const OptionalText& domain, const OptionalText& title) const {
    if (domain == Sensitive::marker)
        return true;
    const auto kind = Sensitive::category(domain, title);
    return kind && privateKinds.contains(*kind);
}

bool TrackingRules::redact(Span& span) const { return Redactor(*this).apply(span) > 0; }

OptionalText TrackingRules::normalizeSite(const QString& typed) {
    const QString text = typed.trimmed().toLower();
    const QString host = QUrl(text.contains(u"://") ? text : u"https://"_s + text).host();
    const QString site = Hosts::withoutWWW(host.isEmpty() ? text : host);
    const bool hasSpace = std::ranges::any_of(site, [](QChar character) { return character.isSpace(); });
    return site.contains(u'.') && !hasSpace ? OptionalText(site) : std::nullopt;
}

QString TrackingRules::siteHash(const QString& host) {
    return QString::fromLatin1(
        QCryptographicHash::hash(host.toLower().toUtf8(), QCryptographicHash::Sha256).first(8).toHex());
}

bool TrackingRules::isMarker(const OptionalText& domain) {
    return domain && domain->startsWith(Sensitive::markerCharacter);
}

QString TrackingRules::displayName(const QString& domain) {
    if (domain == hiddenName)
        return L("Hidden");
    if (domain == Sensitive::marker)
        return Sensitive::autoName();
    if (domain == Sensitive::incognito)
        return L("Private browsing");
    return domain.startsWith(Sensitive::markerCharacter) ? domain.sliced(1) : domain;
}

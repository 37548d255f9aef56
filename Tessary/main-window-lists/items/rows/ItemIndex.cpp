#include "Tessary/main-window-lists/items/rows/ItemIndex.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "core/analysis/Tally.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/text/L.h"

#include <QStringMatcher>

namespace {

constexpr Seconds shortestListedApp = 30;

const std::vector<Detail::Item>& itemsOf(ListKind kind, const Detail& detail) {
    switch (kind) {
    case ListKind::apps: return detail.apps;
    case ListKind::websites: return detail.sites;
    case ListKind::devices: break;
    }
    return detail.phoneApps;
}

bool isIncidental(const Detail::Item& app) {
    static const QStringList systemDialogs{u"com.apple.loginwindow"_s, u"com.apple.UserNotificationCenter"_s,
                                           u"com.apple.SecurityAgent"_s, u"com.apple.coreservices.uiagent"_s};
    return app.seconds < shortestListedApp || app.name.trimmed().isEmpty() || systemDialogs.contains(app.id);
}

// The search field holds one line, so no match runs from the name into the id.
QString searchTextOf(const QString& name, const QString& id) { return (name + u'\n' + id).toLower(); }

} // namespace

ItemIndex::ItemIndex(ListKind kind, const Detail& detail, const Calendar& calendar)
    : m_kind(kind), m_clock{detail.bucketStart, detail.bucketSize, detail.bucketCount, calendar},
      m_atComputer(detail.total), m_hidden(detail.hidden) {
    std::vector<Detail::Item> items = itemsOf(kind, detail);
    sortBySeconds(items);
    m_entries.reserve(items.size());
    for (Detail::Item& item : items)
        m_entries.push_back(entryOf(std::move(item)));
}

ItemIndex::Entry ItemIndex::entryOf(Detail::Item item) {
    sortBySeconds(item.children);
    Entry entry{.name = item.name == TrackingRules::hiddenName ? L("Hidden") : item.name};
    entry.searchText = searchTextOf(entry.name, item.id);
    for (const Detail::Item& child : item.children)
        entry.childSearchTexts.append(searchTextOf(child.name, child.id));
    entry.item = std::move(item);
    return entry;
}

ItemRows ItemIndex::rows(const QString& query) const {
    const QString wanted = query.trimmed().toLower();
    const QStringMatcher matcher(wanted);
    const auto matches = [&](const QString& text) { return wanted.isEmpty() || matcher.indexIn(text) >= 0; };

    ItemRows rows;
    for (const auto& [item, name, searchText, childSearchTexts] : m_entries) {
        if (m_kind == ListKind::apps && wanted.isEmpty() && isIncidental(item))
            continue;
        const bool whole = matches(searchText);
        std::vector<const Detail::Item*> children;
        children.reserve(item.children.size());
        for (qsizetype i = 0; i < childSearchTexts.size(); ++i) {
            if (whole || matches(childSearchTexts[i]))
                children.push_back(&item.children[i]);
        }
        if (whole || !children.empty())
            rows.push_back({.item = &item, .name = name, .seconds = item.seconds, .children = std::move(children)});
    }
    return rows;
}

QString ItemIndex::caption(const ItemRows& rows, Seconds total) const {
    QStringList parts;
    switch (m_kind) {
    case ListKind::apps:
        parts << L("%d apps", rows.size());
        if (m_hidden > 0)
            parts << L("%@ in hidden apps", InstrumentSheet::hm(m_hidden));
        break;
    case ListKind::websites:
        parts << L("%d sites", rows.size())
              << L("%@ of %@ at the Mac", InstrumentSheet::hm(total), InstrumentSheet::hm(m_atComputer));
        break;
    case ListKind::devices: parts << L("%d apps on your other devices", rows.size()); break;
    }
    return parts.join(u" · ");
}

#include "Tessary/main-window-lists/items/rows/ItemIndex.h"

#include "Tessary/main-window-lists/common/InstrumentSheet.h"
#include "core/analysis/Tally.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <cstring>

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

// The search field holds one line, so no match runs from the name into the id, or on into the next text.
QByteArray searchTextOf(const QString& name, const QString& id) {
    return (name + u'\n' + id + u'\n').toLower().toUtf8();
}

QByteArray wantedBy(const QString& query) { return query.trimmed().toLower().toUtf8(); }

// Several times as fast as Qt's searches when the text is long.
bool holds(QByteArrayView text, const QByteArray& wanted) {
    return memmem(text.data(), text.size(), wanted.data(), wanted.size()) != nullptr;
}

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
    Entry entry{.searchTexts = searchTextOf(ItemRow{&item}.name(), item.id)};
    entry.ends.push_back(entry.searchTexts.size());
    for (const Detail::Item& child : item.children) {
        entry.searchTexts += searchTextOf(child.name, child.id);
        entry.ends.push_back(entry.searchTexts.size());
    }
    entry.item = std::move(item);
    return entry;
}

QByteArrayView ItemIndex::Entry::searchText(std::size_t index) const {
    return QByteArrayView(searchTexts).first(ends[index]).sliced(index == 0 ? 0 : ends[index - 1]);
}

ItemRows ItemIndex::rows(const QString& query) const {
    const QByteArray wanted = wantedBy(query);
    ItemRows rows;
    rows.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        if (wanted.isEmpty() ? m_kind != ListKind::apps || !isIncidental(entry.item) : holds(entry.searchTexts, wanted))
            rows.push_back({.item = &entry.item, .seconds = entry.item.seconds});
    }
    return rows;
}

std::vector<const Detail::Item*> ItemIndex::children(const ItemRow& row, const QString& query) const {
    const QByteArray wanted = wantedBy(query);
    const Entry& entry = *std::ranges::find(m_entries, row.item, [](const Entry& each) { return &each.item; });
    const bool whole = holds(entry.searchText(0), wanted);

    std::vector<const Detail::Item*> children;
    for (std::size_t index = 0; index < entry.item.children.size(); ++index) {
        if (whole || holds(entry.searchText(index + 1), wanted))
            children.push_back(&entry.item.children[index]);
    }
    return children;
}

QString ItemIndex::caption(const ItemRows& rows, Seconds total, bool spoken) const {
    const auto length = [spoken](Seconds seconds) {
        return spoken ? Fmt::spokenDuration(seconds) : InstrumentSheet::hm(seconds);
    };
    QStringList parts;
    switch (m_kind) {
    case ListKind::apps:
        parts << L("%d apps", rows.size());
        if (m_hidden > 0)
            parts << L("%@ in hidden apps", length(m_hidden));
        break;
    case ListKind::websites:
        parts << L("%d sites", rows.size()) << L("%@ of %@ at the Mac", length(total), length(m_atComputer));
        break;
    case ListKind::devices: parts << L("%d apps on your other devices", rows.size()); break;
    }
    return parts.join(u" · ");
}

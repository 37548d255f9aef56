#include "core/analysis/detail/ItemList.h"

#include "core/analysis/Tally.h"
#include "core/records/classification/Classifier.h"

namespace {

// Coming back within a minute continues the visit.
constexpr Seconds visitGap = 60;

} // namespace

void ItemList::Group::addToChild(const QString& key, const QString& name, const Span& span) {
    const Seconds seconds = span.end - span.start;
    if (const auto place = m_childPlaces.constFind(key); place != m_childPlaces.constEnd()) {
        Detail::Item& child = m_item.children[*place];
        child.seconds += seconds;
        child.last = std::max(child.last, span.end);
        return;
    }
    m_childPlaces.insert(key, m_item.children.size());
    m_item.children.push_back({.id = key,
                               .name = name,
                               .seconds = seconds,
                               .visits = 1,
                               .first = span.start,
                               .last = span.end,
                               .category = m_item.category,
                               .device = span.device});
}

ItemList::Group& ItemList::open(const QString& key, const QString& name, const Span& span) {
    m_places.insert(key, m_groups.size());
    return m_groups.emplace_back(Detail::Item{.id = key,
                                              .name = name,
                                              .first = span.start,
                                              .last = span.end,
                                              .category = m_classifier.category(span),
                                              .buckets = std::vector<Seconds>(m_detail.bucketCount),
                                              .device = span.device});
}

void ItemList::count(const Span& span, Group& group) const {
    Detail::Item& item = group.m_item;
    const Seconds seconds = span.end - span.start;
    item.seconds += seconds;

    const int bucket = truncated((span.start - m_detail.bucketStart) / m_detail.bucketSize);
    if (bucket >= 0 && bucket < m_detail.bucketCount)
        item.buckets[bucket] += seconds;

    if (item.visits == 0 || span.start - group.m_previousEnd > visitGap)
        ++item.visits;
    group.m_previousEnd = span.end;
    item.first = std::min(item.first, span.start);
    item.last = std::max(item.last, span.end);
}

std::vector<Detail::Item> ItemList::sorted() && {
    std::vector<Detail::Item> items;
    items.reserve(m_groups.size());
    for (Group& group : m_groups) {
        sortBySeconds(group.m_item.children);
        items.push_back(std::move(group.m_item));
    }
    sortBySeconds(items);
    return items;
}

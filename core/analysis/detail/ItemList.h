#pragma once

#include "core/analysis/detail/Detail.h"

#include <QHash>

// Folds spans into the items of one of a breakdown's lists.
class ItemList {
public:
    // One item in the making.
    class Group {
    public:
        explicit Group(Detail::Item item) : m_item(std::move(item)) {}

        // The name counts only when the child is new.
        void addToChild(const QString& key, const QString& name, const Span& span);

    private:
        friend class ItemList;

        Detail::Item m_item;
        Seconds m_previousEnd = 0;
        QHash<QString, std::size_t> m_childPlaces;
    };

    // The breakdown gives the buckets.
    ItemList(const Detail& detail, const Classifier& classifier) : m_detail(detail), m_classifier(classifier) {}

    // `name` is called only when the key is new. The result is valid until the next call.
    template <class Name>
    Group& add(const QString& key, const Span& span, Name name) {
        const auto place = m_places.constFind(key);
        Group& group = place != m_places.constEnd() ? m_groups[*place] : open(key, name(), span);
        count(span, group);
        return group;
    }

    // Items and children with the most seconds first.
    std::vector<Detail::Item> sorted() &&;

private:
    Group& open(const QString& key, const QString& name, const Span& span);
    void count(const Span& span, Group& group) const;

    const Detail& m_detail;
    const Classifier& m_classifier;
    std::vector<Group> m_groups;
    QHash<QString, std::size_t> m_places;
};

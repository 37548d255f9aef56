#pragma once

#include "core/records/base/Numbers.h"

#include <vector>

// Most seconds first; equals keep their order.
template <class Entry>
void sortBySeconds(std::vector<Entry>& entries) {
    std::ranges::stable_sort(entries, numberGreater, &Entry::seconds);
}

// Adds up seconds under a handful of keys, for which looking through a list is quicker than hashing.
template <class Key>
class Tally {
public:
    void add(const Key& key, Seconds seconds) {
        const auto entry = std::ranges::find(m_entries, key, &Entry::key);
        if (entry == m_entries.end())
            m_entries.push_back({key, seconds});
        else
            entry->seconds += seconds;
    }

    void clear() { m_entries.clear(); }

    // Needs at least one key. Of equals, the first.
    const Key& leader() const { return std::ranges::min_element(m_entries, numberGreater, &Entry::seconds)->key; }

    // As records of a key and its seconds, most seconds first.
    template <class Total>
    std::vector<Total> ranked() const {
        std::vector<Total> totals;
        for (const auto& [key, seconds] : m_entries)
            totals.push_back({key, seconds});
        sortBySeconds(totals);
        return totals;
    }

private:
    struct Entry {
        Key key;
        Seconds seconds = 0;
    };

    std::vector<Entry> m_entries;
};

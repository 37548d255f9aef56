#pragma once

#include <QHash>
#include <QString>

#include <initializer_list>

// One row of a built-in table: the words that have this value.
template <class Value>
struct WordGroup {
    Value value;
    QStringList words;
};

// A later group overrides an earlier one.
template <class Value>
QHash<QString, Value> wordTable(std::initializer_list<WordGroup<Value>> groups, QHash<QString, Value> table = {}) {
    for (const auto& group : groups) {
        for (const QString& word : group.words)
            table.insert(word, group.value);
    }
    return table;
}

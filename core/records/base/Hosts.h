#pragma once

#include "core/records/base/Text.h"

// Taking host names apart. Everything here expects lower case.
namespace Hosts {

// "a.b.example.com", "b.example.com", "example.com": no parent is shorter than two labels. Empty labels are dropped.
QStringList selfAndParents(const QString& host);

// The words between dots and hyphens.
QStringList tokens(const QString& host);

// Whether the host is the domain or lies below it, in any letter case.
bool isWithin(const QString& host, const QString& domain);

QString withoutWWW(const QString& host);

// The entry of the host, else of its nearest parent.
template <class Table>
std::optional<typename Table::mapped_type> lookUp(const Table& table, const QString& host) {
    if (table.isEmpty())
        return std::nullopt;
    if (const auto entry = table.constFind(host); entry != table.constEnd())
        return *entry;
    for (const QString& name : selfAndParents(host)) {
        if (const auto entry = table.constFind(name); entry != table.constEnd())
            return *entry;
    }
    return std::nullopt;
}

} // namespace Hosts

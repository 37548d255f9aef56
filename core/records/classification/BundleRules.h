#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The entry for this bundle identifier, else that of the longest key such as "com.jetbrains.*" that covers it.
template <class Value>
std::optional<Value> lookUpBundle(const QHash<QString, Value>& rules, const QString& bundleID) {
    if (const auto entry = rules.constFind(bundleID); entry != rules.constEnd())
        return *entry;
    for (qsizetype dot = bundleID.lastIndexOf(u'.'); dot > 0; dot = bundleID.lastIndexOf(u'.', dot - 1)) {
        if (const auto entry = rules.constFind(bundleID.first(dot + 1) + u'*'); entry != rules.constEnd())
            return *entry;
    }
    return std::nullopt;
}

#pragma once

#include "core/analysis/detail/Detail.h"

enum class ListKind { apps, websites, devices };

// One line of a list. It points into the ItemIndex that made it and owns nothing, for every keystroke makes
// thousands.
struct ItemRow {
    const Detail::Item* item = nullptr;
    // In the whole period or, once scoped, in the selected part of it.
    Seconds seconds = 0;

    const QString& id() const { return item->id; }
    // As shown.
    QString name() const;
    SiteTag tag() const { return item->tag; }
};

using ItemRows = std::vector<ItemRow>;

// What the rules and the types know a row by: a domain or a bundle identifier, without the device.
inline QString ruleKey(ListKind kind, const QString& id) {
    return kind == ListKind::devices ? id.section(Detail::deviceSeparator, -1, -1, QString::SectionSkipEmpty) : id;
}

#pragma once

#include "Tessary/main-window-lists/charts/BucketClock.h"
#include "Tessary/main-window-lists/items/rows/ItemRow.h"

struct Ink;

// The rows of one type, most time first.
struct Section {
    SiteTag tag = SiteTag::other;
    Seconds seconds = 0;
    ItemRows rows;
};

using Sections = std::vector<Section>;

Seconds totalOf(std::span<const ItemRow> rows);

// Most time first, but browsers and then the uncategorised always last.
Sections groups(const ItemRows& rows);

// The rows with their time in `span` alone, most first, without those that have none there.
ItemRows scoped(const ItemRows& rows, std::optional<BucketRange> span);

// The rows' time by bucket and type. Every bar has the same parts in the same order, the largest type at the bottom.
BarStacks stacks(const ItemRows& rows, int count, const Ink& ink);

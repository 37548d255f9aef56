#pragma once

#include "Tessary/main-window-lists/common/RowIcon.h"
#include "Tessary/main-window-lists/items/RowCommands.h"
#include "Tessary/main-window-lists/items/rows/ItemIndex.h"
#include "Tessary/main-window-lists/items/rows/ListState.h"
#include "core/looks/Ink.h"

// All that the list column and the inspector are built from, worked out once for each refresh of the pane.
struct Listing {
    Listing(std::shared_ptr<const ItemIndex> index, ListState& state, TodayModel& model, RulesKeeper& rules,
            const Ink& ink, QWidget& pane);

    ListKind kind() const { return index->kind(); }
    const BucketClock& clock() const { return index->clock(); }
    // The period, or the selected part of it.
    QString title() const;

    IconSource icon(const ItemRow& row) const;
    // Bars with their own scale, the selected span marked.
    View chart(BarStacks stacks, double height, int grid, bool baseline = true) const;
    View chart(const ItemRow& row, double height, int grid) const;

    // `change`, with the list fading from how it was to how it then is.
    Action fading(Action change) const;

    std::shared_ptr<const ItemIndex> index;
    QWidget& pane;
    // The pane's own; controls write to it.
    ListState& state;
    TodayModel& model;
    RowCommands commands;
    Ink ink;

    // What the search finds in the whole period.
    ItemRows rows;
    // The rest is of the selected span, and takes no notice of the type filter.
    ItemRows inSpan;
    Sections sections;
    Seconds total;
};

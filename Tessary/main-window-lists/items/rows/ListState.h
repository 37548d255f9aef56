#pragma once

#include "Tessary/main-window-lists/items/rows/Sections.h"

#include <set>

// What the person has typed, opened and selected in a list.
struct ListState {
    QString query;
    // The only type that is listed.
    std::optional<SiteTag> filter;
    // The types whose short rows have been unfolded.
    std::set<SiteTag> more;
    // The id of the selected row.
    OptionalText picked;
    // The part of the period that is looked at.
    std::optional<BucketRange> span;
    // The bucket that was last clicked without a drag.
    std::optional<int> dragFrom;

    bool shows(const Section& section) const { return !filter || filter == section.tag; }
    // The section's rows up to where the short ones are folded into one line.
    std::span<const ItemRow> visibleRows(const Section& section) const;

    // Also counts the use of a filter.
    void setFilter(std::optional<SiteTag> tag);
    void toggleFilter(SiteTag tag) { setFilter(filter == tag ? std::nullopt : std::optional(tag)); }
    void togglePick(const QString& id) { picked = picked == id ? std::nullopt : OptionalText(id); }
    // Picks the visible row `step` further on, stopping at either end; the first when none of them is picked.
    void move(int step, const Sections& sections);
    // The ids of the visible rows of the shown sections, in order.
    QStringList visibleIDs(const Sections& sections) const;
    // When the picked row has gone, such as an app that was hidden, picks the one that came after it among `before`,
    // or else the one before it, so that the selection stays where it was.
    void keepPickNear(const QStringList& before, const Sections& sections);

    // The next click on a bucket selects it, whichever was clicked last.
    void clearSpan();
    void drag(int fromBucket, int toBucket);
    // A second click on the same bucket clears the span.
    void endDrag(double distance, int bucketCount);
};

#pragma once

#include "Tessary/main-window-lists/charts/BucketClock.h"
#include "Tessary/main-window-lists/items/rows/ItemRow.h"

// One list of one period, prepared for searching. It has its own copy of the items, because what is on screen is drawn
// from them until the refresh after the model has moved on.
class ItemIndex {
public:
    ItemIndex(ListKind kind, const Detail& detail, const Calendar& calendar);
    Q_DISABLE_COPY_MOVE(ItemIndex)

    ListKind kind() const { return m_kind; }
    const BucketClock& clock() const { return m_clock; }
    bool isEmpty() const { return m_entries.empty(); }

    // What the search text finds, most time first. Without one, applications that nobody means to use are left out.
    ItemRows rows(const QString& query) const;
    // The windows or pages of one of those rows that the same text leaves, most time first.
    std::vector<const Detail::Item*> children(const ItemRow& row, const QString& query) const;
    // The line under the total of `rows`; `spoken` has its lengths of time in words, which a screen reader would
    // otherwise read as times of day.
    QString caption(const ItemRows& rows, Seconds total, bool spoken = false) const;

private:
    struct Entry {
        Detail::Item item;
        // The item's search text and then each child's, in one piece so that one scan tells whether any matches.
        QByteArray searchTexts;
        std::vector<qsizetype> ends;

        QByteArrayView searchText(std::size_t index) const;
    };

    static Entry entryOf(Detail::Item item);

    ListKind m_kind;
    BucketClock m_clock;
    Seconds m_atComputer;
    Seconds m_hidden;
    std::vector<Entry> m_entries;
};

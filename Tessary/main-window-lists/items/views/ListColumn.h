#pragma once

#include "Tessary/main-window-lists/items/views/Listing.h"

// The period's total and chart above one section for each type. Only the rows near the visible part are built.
struct ListColumn : View {
    // `rowClicked` follows each click on a row. A row's id is also what reveals it.
    ListColumn(const std::shared_ptr<const Listing>& listing, const Action& rowClicked);

    // Of every chart in a column of that width.
    static double chartWidth(double columnWidth);
};

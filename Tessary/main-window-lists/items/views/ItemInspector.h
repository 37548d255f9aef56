#pragma once

#include "Tessary/main-window-lists/items/views/Listing.h"

// The picked row in detail, with what can be done about it.
struct ItemInspector : View {
    ItemInspector(const Listing& list, const ItemRow& row);
};

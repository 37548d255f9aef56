#pragma once

#include "Tessary/main-window-lists/items/views/Listing.h"

// The whole list by type, while no row is picked. Each line filters the list to its type.
struct SummaryInspector : View {
    explicit SummaryInspector(const Listing& list);
};

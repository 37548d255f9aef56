#pragma once

#include "Tessary/widgets/view/View.h"

// Fills a pane that has nothing to show with the reason why, and perhaps a button that helps.
struct EmptyState : View {
    EmptyState(const QString& title, const QString& symbol, const QString& description, const View& action = {});
};

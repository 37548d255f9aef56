#pragma once

#include "Tessary/widgets/view/View.h"

struct ScrollOptions {
    bool indicators = true;
    // False leaves the focus and all keys to the host, for lists whose arrow keys move a selection.
    bool takesKeys = true;
};

// Scrolls its content vertically, and fills the room it is offered.
struct ScrollView : View {
    ScrollView(const ScrollOptions& options, const View& content);
};

struct LazyRow {
    QString id; // unique in its column; see `View::id`
    double height = 0;
    std::function<View()> make;
};

// A column of any length, in a scroll view, that builds only the rows near the visible part. Screen readers hear it
// as a list of this name, with every row as one of its items.
struct LazyColumn : View {
    explicit LazyColumn(std::vector<LazyRow> rows, double spacing = 0, const QString& name = {});
};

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
    // Set on a row that heads a section: a screen reader hears the rows under it as a list of this name, each counted
    // among its section's rows alone, and the heading itself beside that list.
    QString heads;
    // For a row under a section's items that is none of them, such as a line telling what the section leaves out.
    bool beside = false;
};

// A column of any length, in a scroll view, that builds only the rows near the visible part. Screen readers hear it
// as a list of this name, with every row as one of its items; or, when rows head sections, as a grouping of this name
// that holds each section's heading and list in turn.
struct LazyColumn : View {
    explicit LazyColumn(std::vector<LazyRow> rows, double spacing = 0, const QString& name = {});
};

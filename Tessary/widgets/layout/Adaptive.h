#pragma once

#include "Tessary/widgets/view/View.h"

// Takes the whole width and builds its content once that is known. Add `.fill()` inside and pass `fillsHeight` for
// content that also takes the whole height.
struct WithWidth : View {
    explicit WithWidth(std::function<View(double width)> content, bool fillsHeight = false);
};

// `wide` while the offered width holds its ideal width, otherwise `narrow`.
struct FirstThatFits : View {
    FirstThatFits(const View& wide, const View& narrow);
};

// Cells in columns of equal width, row by row.
struct Grid : View {
    struct Options {
        int columns = 0; // 0: as many as fit at `minColumnWidth`
        double minColumnWidth = 1;
        double columnSpacing = 0;
        double rowSpacing = 0;
    };

    // An empty view leaves its cell blank.
    Grid(const Options& options, Views cells);
};

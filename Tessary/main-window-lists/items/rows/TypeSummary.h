#pragma once

#include "Tessary/main-window-lists/items/rows/Sections.h"

// A list told by its types, for the inspector while no row is picked.
struct TypeSummary {
    struct Line {
        SiteTag tag = SiteTag::other;
        Seconds seconds = 0;
        // Of the whole list, from 0 to 1.
        double share = 0;
        // The change against the period before or, with nothing to compare with, the share.
        QString figure;
        // The figure for a screen reader, which reads "−3:24" as a time of day and "·" as a dot.
        QString spokenFigure = {};
    };

    // `before` is empty when there is nothing to compare with.
    TypeSummary(const Sections& sections, const std::vector<Detail::TypeTotal>& before);

    // Empty when no type says what the time went to.
    QString headline;
    std::vector<Line> lines;
};

// "13%".
QString percentText(double share);

#pragma once

#include "core/analysis/figure/FigureSet.h"
#include "core/findings/DayShape.h"

// What the day page says in words. The shape is absent until the day's row has loaded.
namespace DayStory {

struct Headline {
    QStringList lines;
    // The lines compare the day with the usual one; otherwise the day's sentence stands in for them.
    bool compares = false;
    QString note;
    // The same for a screen reader, with lengths of time in words.
    QStringList spokenLines = {};
    QString spokenNote = {};
};

Headline headline(const FigureSet& figure, const std::optional<DayShape>& shape);
QString sentence(const std::optional<DayShape>& shape, bool spoken = false);

// Awake, not moving and not at a screen.
Seconds away(const std::optional<DayShape>& shape);

} // namespace DayStory

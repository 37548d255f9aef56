#pragma once

#include "Tessary/widgets/controls/Toggle.h"

class QSettings;

// The small pieces that the tabs and the first-run pages have in common.

// Stands in for a button whose work is done.
View OnMark();

// What the person still has to do, or why something did not work. Nothing for an empty text.
View Notice(const QString& text);

// Says that a section has nothing to list.
View Placeholder(const QString& text);

// The action of a switch that does nothing but set this key.
SetFlag storing(QSettings& settings, const QString& key);

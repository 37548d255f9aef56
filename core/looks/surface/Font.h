#pragma once

#include <QFont>

// The application's typeface, whose digits are always of equal width. `size` is in logical pixels; Qt only sets
// whole ones, so it is rounded.
QFont systemFont(double size, QFont::Weight weight = QFont::Normal);

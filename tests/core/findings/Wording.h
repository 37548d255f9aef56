#pragma once

#include "tests/support/Testing.h"

// Clock times have a narrow no-break space before "AM", which nobody could see in an expectation.
inline QString plain(QString text) { return text.replace(u'\u202f', u' '); }

constexpr double hours(double count) { return count * 3600; }
constexpr double minutes(double count) { return count * 60; }

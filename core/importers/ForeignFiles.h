#pragma once

#include "core/records/base/Numbers.h"
#include "core/records/base/Text.h"

// Care with what other programs wrote.
namespace ForeignFiles {

// Nothing is there, as opposed to something being there that is out of reach.
bool isAbsent(const QString& path);

// The names in a folder, hidden ones included, or nothing when it cannot be listed.
std::optional<QStringList> list(const QString& folder);

// Between 1970 and the year 9999. Any other number comes from a damaged file.
constexpr bool isMoment(Seconds t) { return t >= 0 && t < 253'402'300'800; }

} // namespace ForeignFiles

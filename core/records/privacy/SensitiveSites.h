#pragma once

#include "core/records/base/WordTable.h"
#include "core/records/privacy/Sensitive.h"

#include <vector>

// The tables by which sensitive sites are recognised.
namespace SensitiveSites {

// Each host stands for those below it too.
const QHash<QString, Sensitive::Kind>& listed();
// Words that a part of a host's name begins with, in the order they are tried.
const std::vector<WordGroup<Sensitive::Kind>>& hostWords();
const QStringList& adultTitleWords();

} // namespace SensitiveSites

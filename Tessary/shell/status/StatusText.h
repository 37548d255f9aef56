#pragma once

#include "core/analysis/day/Ledger.h"

// What the status item and its menu say about today.
namespace StatusText {

// "45m" or "1h05".
QString fmt(Seconds seconds);

QString summary(const Ledger& ledger);
QString devices(const Ledger& ledger);
QString topApp(const Ledger::AppUse& use);

} // namespace StatusText

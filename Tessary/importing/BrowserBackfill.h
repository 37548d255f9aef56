#pragma once

#include "core/records/store/Store.h"

// Imported browser time knows no sites, but the browsers' histories do.
namespace BrowserBackfill {

// Cuts this computer's site-less browser time before `since` into the pages visited, as the privacy rules allow, and
// marks the backfill done, all or nothing. Gives the number of sites, or nothing if the write failed or the state is no
// longer "running". It blocks; HistoryImport runs it in the background.
std::optional<int> run(Store& store, Seconds since);

} // namespace BrowserBackfill

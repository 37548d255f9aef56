#pragma once

#include "core/records/store/Store.h"

// How far the imports have come. It is all in the store's `meta` table, so it survives restarts.
namespace ImportState {

// History is imported up to this moment; what follows is Velmora's own recording.
inline const QString collectorSince = u"collector_since"_s;
// `done` or `failed`.
inline const QString timing = u"timing_import"_s;
// `done`, `missing` or `noAccess`; only the last is tried again.
inline const QString history = u"history_import"_s;
inline const QString historySource = u"history_source"_s;
inline const QString historyDays = u"history_days"_s;
// Empty, `running` or `done`.
inline const QString backfill = u"browser_backfill"_s;
inline const QString backfillHours = u"browser_backfill_hours"_s;
inline const QString backfillSites = u"browser_backfill_sites"_s;
// `ok` or `noAccess`.
inline const QString backfillSafari = u"browser_backfill_safari"_s;

inline const QString done = u"done"_s;
inline const QString failed = u"failed"_s;
inline const QString missing = u"missing"_s;
inline const QString noAccess = u"no_access"_s;
inline const QString running = u"running"_s;
inline const QString ok = u"ok"_s;

// `collectorSince`, if it is a number.
std::optional<Seconds> recordingStart(const Store& store);
// The same, else the start of this computer's first span, else `now`.
Seconds importPoint(const Store& store, Seconds now);
// Leaves a stored value as it is.
[[nodiscard]] bool noteRecordingStart(Store& store, Seconds since);

// For when no backfill is at work: a "running" that was left behind would keep any other from starting.
void forgetUnfinishedBackfill(Store& store);

// Keeps the imports, running ones too, from bringing back what came before `now`. Belongs in one transaction with
// Store::deleteAllRecords(), after it.
[[nodiscard]] bool noteDeletion(Store& store, Seconds now);
// When the person last deleted everything, if they have.
std::optional<Seconds> deletedAt(const Store& store);

} // namespace ImportState

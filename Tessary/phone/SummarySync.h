#pragma once

#include "core/analysis/summary/DaySummary.h"
#include "core/looks/Skin.h"

class Calendar;
class QSettings;
class Store;
struct FigureSet;

// What the phone is told about the person's days at this computer: shapes, totals and sentences, the names of
// applications and sites only if the person allows it, and never a title or an address.
namespace SummarySync {

// The keys of the two switches, for the settings to write.
inline const QString onKey = u"phoneSummaryOn"_s;
inline const QString namesKey = u"phoneSummaryNames"_s;

// Whether summaries are sent at all. On unless switched off.
bool on(const QSettings& settings);
// Whether they name applications and sites. Off unless switched on.
bool names(const QSettings& settings);
// This computer's identifier, made at the first asking.
QString macID(QSettings& settings);

struct Options {
    bool names = false;
    Skin skin;
    QString mac;
};

// The summary of the day that starts at `day`, whose figure is given.
DaySummary build(const Store& store, Seconds day, const Options& options, const FigureSet& figure,
                 const Calendar& calendar, Seconds now);

// Today and the thirteen days before it, oldest first, less those from before anything was recorded. Slow enough to
// belong on a background thread, with a store of its own.
std::vector<DaySummary> recent(const Store& store, const Options& options, const Calendar& calendar, Seconds now);

} // namespace SummarySync

#pragma once

#include "core/records/base/Numbers.h"
#include "core/records/base/Text.h"

#include <atomic>

class Calendar;
class Store;

// Everything that is recorded, as one table with a line for each span, in order of start.
namespace CsvExport {

struct Result {
    qint64 records = 0;
    // Why nothing was saved, in words for the person.
    OptionalText error;
};

// Replaces the file with the whole table, or leaves it as it was. Times are written in the calendar's zone. It blocks,
// and gives up once `stopping` is set.
Result write(const QString& storeFolder, const QString& path, Seconds now, const Calendar& calendar,
             const std::atomic<bool>& stopping);

QString suggestedName(Seconds now, const Calendar& calendar);

} // namespace CsvExport

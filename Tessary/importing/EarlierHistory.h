#pragma once

#include "core/records/store/Store.h"

class AppNames;

// The work of bringing in the time before Velmora's own recording. It blocks; HistoryImport runs it in the background.
namespace EarlierHistory {

enum class Source { usageStreams, timing };

struct Result {
    enum class Outcome {
        imported,
        // This computer has no usage streams.
        missing,
        unreadable,
        // The store is as it was: the write failed, or a deletion or the other import came first.
        notStored,
    };

    Outcome outcome = Outcome::notStored;
    int days = 0;
};

// Each reads its source up to `since` and records how that ended, in one transaction with the spans.
Result importUsageStreams(Store& store, Seconds since, AppNames& names);
Result importTiming(Store& store, Seconds since);

// Stores the spans as the privacy rules allow and marks the import done, all or nothing. Timing's spans, if there are
// any, take the place of this computer's before `since`. `alongside` runs first in the same transaction and can refuse.
[[nodiscard]] bool save(Store& store, Source source, std::vector<Span> spans, Seconds since, int days,
                        const std::function<bool()>& alongside = {});

// On how many different days the spans start, in a zone that is `utcOffset` ahead.
int dayCount(const std::vector<Span>& spans, Seconds utcOffset = 0);

} // namespace EarlierHistory

template <>
inline constexpr auto rawValues<EarlierHistory::Source> = std::array{"macos", "timing"};

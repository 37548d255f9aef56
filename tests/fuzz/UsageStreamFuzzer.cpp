#include "core/importers/usage/BiomeSegment.h"
#include "core/importers/usage/History.h"

#include <cstdlib>

namespace {

void requireSound(const std::vector<Span>& spans) {
    for (const Span& span : spans) {
        if (!(span.start >= 0 && span.duration() >= 1 && std::isfinite(span.end)))
            std::abort();
    }
}

} // namespace

// The input is read both as a segment file and as one message, and whatever it holds is turned into spans.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    std::vector<QByteArrayView> payloads = Biome::records(input);
    payloads.push_back(input);

    std::vector<Biome::Event> events;
    std::vector<FocusRecord> records;
    for (const QByteArrayView payload : payloads) {
        for (const auto& event : {Biome::focusEvent(payload), Biome::usage(payload)}) {
            if (event)
                events.push_back(*event);
        }
        if (const auto record = Biome::focusRecord(payload))
            records.push_back(*record);
    }

    History::kind(records);
    requireSound(History::spans(events, std::numeric_limits<Seconds>::infinity()));
    requireSound(History::mobileSpans(records, u"phone"_s));
    requireSound(History::macSpans(records, u"mac"_s));
    return 0;
}

#include "Tessary/importing/DeviceImport.h"

#include "Tessary/importing/AppNames.h"
#include "Tessary/importing/BackgroundStore.h"
#include "Tessary/importing/ImportState.h"
#include "core/importers/ForeignFiles.h"
#include "core/importers/usage/History.h"
#include "core/records/base/Clock.h"

namespace {

// Records arrive late and out of order, so each run does the last hours again.
constexpr Seconds overlap = 6 * secondsPerHour;
// One record from the far future would make every later one look old.
constexpr Seconds largestClockError = secondsPerDay;

struct Update {
    Device device;
    Seconds since = 0;
    std::vector<Span> spans;
};

std::vector<Span> spansOf(const Device& device, const std::vector<FocusRecord>& records) {
    switch (device.kind) {
    case Device::Kind::mac: return History::macSpans(records, device.id);
    case Device::Kind::iPhone:
    case Device::Kind::iPad: return History::mobileSpans(records, device.id);
    case Device::Kind::watch: break;
    }
    return {};
}

void cutOffBefore(Seconds moment, std::vector<Span>& spans) {
    std::erase_if(spans, [&](const Span& span) { return span.end <= moment; });
    for (Span& span : spans)
        span.start = std::max(span.start, moment);
}

// Nothing when the device has no record newer than `until`.
std::optional<Update> makeUpdate(const QString& id, Biome::RemoteStream stream, Seconds until, Seconds now) {
    std::vector<FocusRecord>& records = stream.records;
    std::erase_if(records, [&](const FocusRecord& record) {
        return !ForeignFiles::isMoment(record.t) || record.t > now + largestClockError;
    });
    const Seconds latest = records.empty() ? 0 : std::ranges::max(records, {}, &FocusRecord::t).t;
    if (latest <= until)
        return std::nullopt;

    const Device::Kind kind = History::kind(records);
    const bool isMobile = kind == Device::Kind::iPhone || kind == Device::Kind::iPad;
    Update update{.device = {.id = id, .kind = kind, .included = isMobile, .lastSeen = latest},
                  .since = std::max(until - overlap, 0.0)};
    std::erase_if(records, [&](const FocusRecord& record) { return record.t < update.since - overlap; });
    update.spans = spansOf(update.device, records);

    // What was read only in part may add to the stored hours, but must not take their place.
    if (stream.hasGaps) {
        update.since = until;
        cutOffBefore(until, update.spans);
    }
    return update;
}

bool apply(Update& update, Store& store) {
    return store.transaction([&] {
        if (const auto deletion = ImportState::deletedAt(store))
            cutOffBefore(*deletion, update.spans);
        return store.replaceDeviceSpans(update.device, update.since, update.spans, update.device.lastSeen);
    });
}

std::map<QString, Biome::RemoteStream> readableStreams() {
    try {
        return Biome::remoteRecords();
    } catch (const Biome::ReadError&) {
        // The next run tries again.
        return {};
    }
}

} // namespace

void DeviceImport::run(std::function<void()> done) {
    if (std::exchange(m_running, true))
        return;
    m_worker.run([this] { return importAll(); },
                 [this, done = std::move(done)](bool wroteAny) {
                     m_running = false;
                     if (wroteAny)
                         done();
                 });
}

bool DeviceImport::importAll() const {
    auto streams = readableStreams();
    auto store = streams.empty() ? std::nullopt : openBackgroundStore(m_folder, m_worker.stopping());
    if (!store)
        return false;

    bool wroteAny = false;
    for (auto& [id, stream] : streams) {
        auto update = makeUpdate(id, std::move(stream), store->deviceUntil(id), m_clock.now());
        if (!update)
            continue;
        for (Span& span : update->spans)
            span.app = m_names.name(span.bundleID.value_or(QString()));
        wroteAny |= apply(*update, *store);
    }
    return wroteAny;
}

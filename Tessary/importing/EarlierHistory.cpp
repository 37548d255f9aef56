#include "Tessary/importing/EarlierHistory.h"

#include "Tessary/importing/AppNames.h"
#include "Tessary/importing/ImportState.h"
#include "core/importers/TimingImport.h"
#include "core/importers/usage/History.h"
#include "core/records/privacy/Redactor.h"

namespace {

using EarlierHistory::Result;
using EarlierHistory::Source;
using Outcome = Result::Outcome;

const QString& stateKey(Source source) { return source == Source::timing ? ImportState::timing : ImportState::history; }

// Reading takes a while. Meanwhile the other import may have finished, or the person may have deleted everything.
bool isStillWanted(const Store& store, Source source) {
    return store.meta(stateKey(source)) != ImportState::done && store.meta(ImportState::collectorSince);
}

bool begin(Store& store, Seconds since) {
    return store.transaction([&] { return ImportState::noteRecordingStart(store, since); });
}

Result recordFailure(Store& store, Source source, const QString& state, Outcome outcome) {
    const bool isRecorded =
        store.transaction([&] { return isStillWanted(store, source) && store.setMeta(stateKey(source), state); });
    return {isRecorded ? outcome : Outcome::notStored};
}

Result recordSuccess(Store& store, Source source, std::vector<Span> spans, Seconds since) {
    const int days = EarlierHistory::dayCount(spans);
    // The new history has browser time of its own to place.
    const auto claim = [&] { return isStillWanted(store, source) && store.setMeta(ImportState::backfill, u""_s); };
    if (!EarlierHistory::save(store, source, std::move(spans), since, days, claim))
        return {Outcome::notStored};
    return {Outcome::imported, days};
}

void redact(std::vector<Span>& spans, const TrackingRules& rules) {
    Redactor redactor(rules);
    for (Span& span : spans)
        redactor.apply(span);
}

} // namespace

Result EarlierHistory::importUsageStreams(Store& store, Seconds since, AppNames& names) {
    constexpr Source source = Source::usageStreams;
    if (!begin(store, since))
        return {Outcome::notStored};
    try {
        const auto appName = [&](const QString& bundleID) { return names.name(bundleID); };
        return recordSuccess(store, source, History::spans(Biome::readEvents(), since, appName), since);
    } catch (const Biome::ReadError& error) {
        if (error.reason() == Biome::ReadError::Reason::missing)
            return recordFailure(store, source, ImportState::missing, Outcome::missing);
        return recordFailure(store, source, ImportState::noAccess, Outcome::unreadable);
    }
}

Result EarlierHistory::importTiming(Store& store, Seconds since) {
    if (!begin(store, since))
        return {Outcome::notStored};
    try {
        if (auto spans = TimingImport::spans(TimingImport::defaultURL(), since); !spans.empty())
            return recordSuccess(store, Source::timing, std::move(spans), since);
    } catch (const std::runtime_error&) {
        // Of no more use than an empty history.
    }
    return recordFailure(store, Source::timing, ImportState::failed, Outcome::unreadable);
}

bool EarlierHistory::save(Store& store, Source source, std::vector<Span> spans, Seconds since, int days,
                          const std::function<bool()>& alongside) {
    // Other writers wait during the transaction, so the rules are applied before it, and again only if they change.
    const TrackingRules applied = TrackingRules::load(store);
    redact(spans, applied);

    return store.transaction([&] {
        if (alongside && !alongside())
            return false;
        if (const TrackingRules inForce = TrackingRules::load(store); inForce != applied)
            redact(spans, inForce);
        if (source == Source::timing && !spans.empty() && !store.deleteLocalSpans(since))
            return false;
        return store.insertSpans(spans) && store.setMeta(stateKey(source), ImportState::done) &&
               store.setMeta(ImportState::history, ImportState::done) &&
               store.setMeta(ImportState::historySource, rawValue(source)) &&
               store.setMeta(ImportState::historyDays, QString::number(days));
    });
}

int EarlierHistory::dayCount(const std::vector<Span>& spans, Seconds utcOffset) {
    QSet<int> days;
    for (const Span& span : spans)
        days.insert(truncated((span.start + utcOffset) / secondsPerDay));
    return static_cast<int>(days.size());
}

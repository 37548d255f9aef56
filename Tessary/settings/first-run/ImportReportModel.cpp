#include "Tessary/settings/first-run/ImportReportModel.h"

#include "Tessary/main-window-model/Loader.h"
#include "core/analytics/Telemetry.h"
#include "core/records/base/Clock.h"
#include "core/records/classification/Classifier.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/store/Store.h"
#include "core/records/text/Fmt.h"
#include "core/records/text/L.h"

#include <QSet>

namespace {

using Report = ImportReportModel::Report;

constexpr Seconds reach = 90 * secondsPerDay;
constexpr std::size_t mostListed = 4;

int periodsWithSpans(const std::vector<Span>& spans, Seconds since) {
    QSet<int> periods;
    for (const Span& span : spans)
        periods.insert(truncated((span.start - since) / secondsPerDay));
    return static_cast<int>(periods.size());
}

template <class Skip>
std::vector<Detail::Item> leading(std::vector<Detail::Item> items, Skip skip) {
    std::erase_if(items, skip);
    items.resize(std::min(items.size(), mostListed));
    return items;
}

std::optional<Report> read(const QString& folder, Seconds now, const std::atomic<bool>& stopping) {
    try {
        const Store store = Store::reading(folder);
        store.connection().abortWhen(stopping);
        return Report::compute(store, now);
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<Report> Report::compute(const Store& store, Seconds now) {
    const auto first = store.firstSpanStart();
    if (!first)
        return std::nullopt;
    const Seconds since = std::max(*first, now - reach);
    std::vector<Span> spans = store.spans(since, now);
    const int days = periodsWithSpans(spans, since);
    Detail detail =
        Detail::compute(std::move(spans), {}, TrackingRules::load(store), Classifier::builtin(), since, now);

    Report report{.since = since,
                  .days = detail.apps.empty() ? 0 : days,
                  .screens = detail.total,
                  .types = std::move(detail.typeTotals)};
    std::erase_if(report.types, [](const Detail::TypeTotal& type) { return type.tag == SiteTag::browser; });
    report.apps = leading(std::move(detail.apps), [](const Detail::Item& app) {
        return app.name == TrackingRules::hiddenName || app.seconds < secondsPerMinute;
    });
    report.sites =
        leading(std::move(detail.sites), [](const Detail::Item& site) { return TrackingRules::isMarker(site.id); });
    if (const auto other = std::ranges::find(report.types, SiteTag::other, &Detail::TypeTotal::tag);
        other != report.types.end())
        report.uncategorized = other->seconds;
    return report;
}

QString Report::sentence() const {
    std::vector<Detail::TypeTotal> known = types;
    std::erase_if(known, [](const Detail::TypeTotal& type) { return type.tag == SiteTag::other; });
    if (known.empty())
        return {};
    const int percent = rounded(known[0].seconds / std::max(screens, 1.0) * 100);
    if (known.size() == 1)
        return L("Most of it went to %1$@ (%2$d%%).", label(known[0].tag), percent);
    return L("Most of it went to %1$@ (%2$d%%), then %3$@, about %4$@ a day.", label(known[0].tag), percent,
             label(known[1].tag), Fmt::duration(perDay(known[1].seconds)));
}

ImportReportModel::ImportReportModel(const Store& store, const Clock& clock, bool track)
    : m_folder(store.directory()), m_clock(clock), m_track(track) {}

void ImportReportModel::load() {
    m_loading = true;
    const auto job = [this] { return read(m_folder, m_clock.now(), m_worker.stopping()); };
    if (Loader::synchronous)
        publish(job());
    else
        m_worker.run(job, [this](std::optional<Report> report) { publish(std::move(report)); });
}

void ImportReportModel::publish(std::optional<Report> report) {
    m_report = std::move(report);
    m_loading = false;
    emit changed();
    if (m_track && m_report && m_report->screens > 0) {
        const int unsorted = truncated(m_report->uncategorized / m_report->screens * 100);
        Telemetry::shared().track(TelemetryEvent::firstValue(m_report->days, unsorted));
    }
}

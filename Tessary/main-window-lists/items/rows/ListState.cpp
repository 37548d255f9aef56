#include "Tessary/main-window-lists/items/rows/ListState.h"

#include "core/analytics/Telemetry.h"

namespace {

constexpr std::size_t neverFolded = 3;
constexpr Seconds foldedBelow = secondsPerMinute;
constexpr double shortestDrag = 3;

} // namespace

std::span<const ItemRow> ListState::visibleRows(const Section& section) const {
    const std::span<const ItemRow> rows = section.rows;
    if (!query.isEmpty() || more.contains(section.tag) || rows.size() <= neverFolded)
        return rows;
    const auto isLong = [](const ItemRow& row) { return row.seconds >= foldedBelow; };
    return {rows.begin(), std::ranges::partition_point(rows.subspan(neverFolded), isLong)};
}

void ListState::setFilter(std::optional<SiteTag> tag) {
    if (std::exchange(filter, tag) != tag && tag)
        Telemetry::shared().track(TelemetryEvent::typeFilter(rawValue(*tag)));
}

QStringList ListState::visibleIDs(const Sections& sections) const {
    QStringList ids;
    for (const Section& section : sections) {
        if (!shows(section))
            continue;
        for (const ItemRow& row : visibleRows(section))
            ids.append(row.id());
    }
    return ids;
}

void ListState::keepPickNear(const QStringList& before, const Sections& sections) {
    const qsizetype was = picked ? before.indexOf(*picked) : -1;
    const QStringList now = visibleIDs(sections);
    if (was < 0 || now.contains(*picked))
        return;
    for (qsizetype index = was + 1; index < before.size(); ++index) {
        if (now.contains(before[index])) {
            picked = before[index];
            return;
        }
    }
    for (qsizetype index = was - 1; index >= 0; --index) {
        if (now.contains(before[index])) {
            picked = before[index];
            return;
        }
    }
    picked.reset();
}

void ListState::move(int step, const Sections& sections) {
    const QStringList ids = visibleIDs(sections);
    if (ids.isEmpty())
        return;
    const qsizetype current = picked ? ids.indexOf(*picked) : -1;
    picked = ids[current < 0 ? 0 : std::clamp<qsizetype>(current + step, 0, ids.size() - 1)];
}

void ListState::clearSpan() {
    span.reset();
    dragFrom.reset();
}

void ListState::drag(int fromBucket, int toBucket) {
    span = {std::min(fromBucket, toBucket), std::max(fromBucket, toBucket)};
}

void ListState::endDrag(double distance, int bucketCount) {
    const bool isClick = std::abs(distance) < shortestDrag && span && span->lower == span->upper && bucketCount > 1;
    const std::optional<int> clickedBefore = std::exchange(dragFrom, std::nullopt);
    if (!isClick)
        return;
    if (clickedBefore == span->lower)
        span.reset();
    else
        dragFrom = span->lower;
}

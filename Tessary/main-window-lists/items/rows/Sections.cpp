#include "Tessary/main-window-lists/items/rows/Sections.h"

#include "core/analysis/Tally.h"
#include "core/looks/Ink.h"

#include <numeric>

namespace {

constexpr Seconds shortestInSpan = 1;

int rankOf(const Section& section) {
    return section.tag == SiteTag::other ? 2 : section.tag == SiteTag::browser ? 1 : 0;
}

// The element of that type, which is appended if there is none yet.
template <class Entry>
Entry& entryFor(std::vector<Entry>& entries, SiteTag tag) {
    const auto found = std::ranges::find(entries, tag, &Entry::tag);
    return found != entries.end() ? *found : entries.emplace_back(Entry{.tag = tag});
}

Seconds secondsIn(const std::vector<Seconds>& buckets, BucketRange span) {
    const auto at = [&](std::ptrdiff_t index) {
        return buckets.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(buckets));
    };
    return std::accumulate(at(span.lower), at(span.upper + 1), 0.0);
}

} // namespace

Seconds totalOf(std::span<const ItemRow> rows) {
    return std::transform_reduce(rows.begin(), rows.end(), 0.0, std::plus(), std::mem_fn(&ItemRow::seconds));
}

Sections groups(const ItemRows& rows) {
    Sections sections;
    for (const ItemRow& row : rows) {
        Section& section = entryFor(sections, row.tag());
        section.seconds += row.seconds;
        section.rows.push_back(row);
    }
    sortBySeconds(sections);
    std::ranges::stable_sort(sections, {}, rankOf);
    return sections;
}

ItemRows scoped(const ItemRows& rows, std::optional<BucketRange> span) {
    if (!span)
        return rows;
    ItemRows within;
    for (const ItemRow& row : rows) {
        if (const Seconds seconds = secondsIn(row.item->buckets, *span); seconds >= shortestInSpan)
            within.emplace_back(row).seconds = seconds;
    }
    sortBySeconds(within);
    return within;
}

BarStacks stacks(const ItemRows& rows, int count, const Ink& ink) {
    struct Layer {
        SiteTag tag;
        Seconds seconds = 0;
        std::vector<Seconds> buckets;
    };

    BarStacks bars(std::max(count, 0));
    std::vector<Layer> layers;
    for (const ItemRow& row : rows) {
        Layer& layer = entryFor(layers, row.tag());
        layer.buckets.resize(bars.size());
        const auto buckets = std::span(row.item->buckets).first(std::min(bars.size(), row.item->buckets.size()));
        std::ranges::transform(buckets, layer.buckets, layer.buckets.begin(), std::plus());
    }
    for (Layer& layer : layers)
        layer.seconds = std::reduce(layer.buckets.begin(), layer.buckets.end());
    sortBySeconds(layers);

    for (const Layer& layer : layers) {
        const QColor color = ink.tag(layer.tag);
        for (std::size_t i = 0; i < bars.size(); ++i)
            bars[i].push_back({color, layer.buckets[i]});
    }
    return bars;
}

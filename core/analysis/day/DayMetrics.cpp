#include "core/analysis/day/DayMetrics.h"

#include "core/analysis/CategoryMemo.h"
#include "core/analysis/Spans.h"

namespace {

constexpr Seconds leastForRate = 600;

// Follows the block of focused work that is open, and hands it to the metrics if it grows long enough.
class BlockFinder {
public:
    explicit BlockFinder(DayMetrics& metrics) : m_metrics(metrics) {}

    void focus(const Span& span) {
        reach(span.start);
        if (m_seconds == 0)
            m_block.start = span.start;
        m_block.end = span.end;
        m_seconds += span.duration();
    }

    // Time has come this far without more focused work.
    void reach(Seconds moment) {
        if (moment - m_block.end > Metrics::maxGap)
            close();
    }

    void close() {
        if (m_seconds >= Metrics::minBlock) {
            m_metrics.deepBlocks.push_back(m_block);
            m_metrics.deepSeconds += m_seconds;
        }
        m_seconds = 0;
    }

private:
    DayMetrics& m_metrics;
    Interval m_block;
    // Zero while no block is open.
    Seconds m_seconds = 0;
};

} // namespace

double DayMetrics::switchesPerActiveHour() const {
    return activeSeconds < leastForRate ? 0 : switches / (activeSeconds / secondsPerHour);
}

DayMetrics Metrics::compute(std::span<const Span> spans, const Classifier& classifier) {
    DayMetrics metrics;
    CategoryMemo categories(classifier);
    BlockFinder blocks(metrics);
    const QString* previousApp = nullptr;

    for (const Span* span : inStartOrder(spans)) {
        if (!isActive(*span)) {
            blocks.reach(span->end);
            continue;
        }

        const Category category = categories.category(*span);
        metrics.byCategory[category] += span->duration();
        metrics.activeSeconds += span->duration();
        if (!metrics.firstActive)
            metrics.firstActive = span->start;

        if (const OptionalText& app = span->bundleID ? span->bundleID : span->app) {
            if (previousApp && *previousApp != *app)
                ++metrics.switches;
            previousApp = &*app;
        }

        if (category == Category::deep)
            blocks.focus(*span);
        else
            blocks.reach(span->end);
    }
    blocks.close();

    if (!metrics.deepBlocks.empty())
        metrics.firstDeepStart = metrics.deepBlocks.front().start;
    return metrics;
}

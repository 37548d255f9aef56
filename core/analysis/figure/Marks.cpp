#include "core/analysis/figure/FigureLoader.h"

namespace {

constexpr std::size_t contendingLanes = 12;
constexpr double smoothingInBins = 2;
constexpr double leastToLead = 0.08;

// Below this level a bin is too quiet to belong to a stretch.
constexpr double busyLevel = 0.35;
// Twenty minutes of something else do not end a stretch; thirty do.
constexpr int longestBreakInBins = 2;
constexpr int shortestMarkInBins = 5;

} // namespace

std::vector<std::optional<int>> DayCurve::smoothTops(const std::vector<FigureLane>& lanes) {
    std::vector<std::optional<int>> tops(n);
    Levels highest(n, leastToLead);
    for (std::size_t lane = 0; lane < std::min(lanes.size(), contendingLanes); ++lane) {
        const Levels smoothed = smooth(lanes[lane].levels, smoothingInBins);
        for (std::size_t bin = 0; bin < std::min(smoothed.size(), tops.size()); ++bin) {
            if (smoothed[bin] > highest[bin]) {
                highest[bin] = smoothed[bin];
                tops[bin] = static_cast<int>(lane);
            }
        }
    }
    return tops;
}

std::vector<FigureSet::Mark> FigureLoader::marks(const FigureSet& figure) {
    const std::vector<std::optional<int>> tops = DayCurve::smoothTops(figure.lanes);
    const auto leader = [&](int bin) { return figure.day.levels[bin] >= busyLevel ? tops[bin] : std::nullopt; };
    const auto hourOf = [](int bin) { return static_cast<double>(bin) / DayCurve::binsPerHour; };

    std::vector<FigureSet::Mark> marks;
    for (int first = 0, last = 0; first < DayCurve::n; first = ++last) {
        if (!leader(first))
            continue;
        for (int bin = first; bin < DayCurve::n && bin - last - 1 <= longestBreakInBins; ++bin) {
            if (leader(bin) == leader(first))
                last = bin;
        }
        if (last - first + 1 >= shortestMarkInBins) {
            const FigureLane& lane = figure.lanes[*leader(first)];
            marks.push_back(
                {hourOf(first), std::min(figure.day.until, hourOf(last + 1)), lane.name, lane.app, lane.onPhone});
        }
    }
    return marks;
}

// Drawing a day of which only the summary is known.

#include "core/analysis/figure/FigureLoader.h"
#include "core/analysis/summary/DaySummary.h"

namespace {

bool coversDay(const DaySummary::Hundredths& values) { return values.size() == DayCurve::n; }

Levels fractions(const DaySummary::Hundredths& values) {
    Levels levels;
    for (const qint64 value : values)
        levels.push_back(static_cast<double>(value) / 100);
    return levels;
}

Levels levelsOf(const DaySummary::Hundredths& values) {
    Levels levels = fractions(values);
    for (double& level : levels)
        level = clamped(level, 0, 1);
    return levels;
}

Intervals partsOf(const DaySummary& summary, DaySummary::Kind kind) {
    Intervals intervals;
    for (const DaySummary::Part& part : summary.parts) {
        if (part.k == kind)
            intervals.push_back({part.s, part.e});
    }
    return intervals;
}

std::vector<Levels> layersOf(const DaySummary& summary) {
    std::vector<Levels> layers;
    for (const DaySummary::Hundredths& layer : summary.layers.value_or(std::vector<DaySummary::Hundredths>())) {
        if (coversDay(layer))
            layers.push_back(levelsOf(layer));
    }
    return layers.size() == DayCurve::layerCount ? layers : std::vector<Levels>();
}

Intervals stagesAsleep(const BodyDay& night, Seconds dayStart) {
    Intervals stages;
    for (const BodyDay::Stage& stage : night.stages) {
        if (!stage.isAwake())
            stages.push_back(Interval{stage.start, stage.end}.since(dayStart));
    }
    return stages;
}

} // namespace

DayCurve::DayCurve(const std::optional<DaySummary>& summary, const std::optional<BodyDay>& night, Seconds start)
    : start(start) {
    Intervals stages = night ? stagesAsleep(*night, start) : Intervals();
    if (summary) {
        until = std::min(summary->until / secondsPerHour, 24.0);
        levels = summary->curve && coversDay(*summary->curve) ? levelsOf(*summary->curve)
                                                              : fill(partsOf(*summary, DaySummary::Kind::screens));
        layers = layersOf(*summary);
        screens = summary->screens;
        asleep = summary->sleep;
        if (stages.empty())
            stages = partsOf(*summary, DaySummary::Kind::sleep);
    }
    sleep = sleepRanges(std::move(stages));
    if (night && night->asleep > 0)
        asleep = night->asleep;
}

FigureSet FigureSet::fromSummary(const std::optional<DaySummary>& summary, const std::optional<BodyDay>& night,
                                 Seconds start, std::vector<DayCurve> history) {
    FigureSet figure{.day = DayCurve(summary, night, start), .history = std::move(history), .body = night};
    if (summary && summary->usual && coversDay(*summary->usual)) {
        figure.usual = fractions(*summary->usual);
        figure.usualDays = FigureLoader::comparedDays;
        figure.usualScreens = summary->usualScreens.value_or(0);
    }
    // The history ends with the day itself.
    if (!figure.history.empty())
        figure.usualSleep = usualSleepOf({figure.history.begin(), figure.history.end() - 1});
    return figure;
}

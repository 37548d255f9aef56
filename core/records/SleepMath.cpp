#include "core/records/SleepMath.h"

#include "core/records/base/Calendar.h"

#include <numeric>

namespace {

constexpr Seconds eveningAfterMidnight = 18 * secondsPerHour;

struct Period {
    Seconds start = 0;
    Seconds end = 0;
    Seconds total = 0;
};

std::vector<BodyDay::Stage> stagesWithin(const std::vector<SleepMath::Sample>& samples, SleepMath::Window night) {
    std::vector<BodyDay::Stage> clipped;
    for (const auto& sample : samples) {
        if (sample.end > night.from && sample.start < night.to && sample.end > sample.start)
            clipped.push_back({std::max(sample.start, night.from), std::min(sample.end, night.to), sample.kind});
    }
    std::ranges::stable_sort(clipped, {}, &BodyDay::Stage::start);

    // A watch and a phone both report the night, so the earlier sample keeps what two of them share.
    std::vector<BodyDay::Stage> stages;
    for (auto& stage : clipped) {
        if (!stages.empty())
            stage.start = std::max(stage.start, stages.back().end);
        if (stage.end > stage.start)
            stages.push_back(stage);
    }
    return stages;
}

std::vector<Period> periodsOf(const std::vector<BodyDay::Stage>& stages, Seconds maxGap) {
    std::vector<Period> periods;
    for (const auto& stage : stages) {
        if (periods.empty() || stage.start - periods.back().end > maxGap)
            periods.push_back({.start = stage.start});
        periods.back().end = stage.end;
        periods.back().total += stage.end - stage.start;
    }
    return periods;
}

} // namespace

SleepMath::Window SleepMath::window(Seconds day, const Calendar& calendar) {
    const Seconds to = calendar.startOfDay(day) + eveningAfterMidnight;
    return {calendar.addDays(to, -1), to};
}

BodyDay SleepMath::build(Seconds day, const std::vector<Sample>& samples, const std::vector<double>& hrv,
                         std::optional<double> rhr, const Calendar& calendar, Seconds maxGap) {
    BodyDay body{.day = BodyDay::key(day, calendar),
                 .stages = stagesWithin(samples, window(day, calendar)),
                 .rhr = rhr,
                 .source = u"Apple Health"_s};
    for (const auto& stage : body.stages)
        body.asleep += stage.end - stage.start;
    if (const auto periods = periodsOf(body.stages, maxGap); !periods.empty()) {
        const Period main = std::ranges::max(periods, {}, &Period::total);
        body.sleepStart = main.start;
        body.sleepEnd = main.end;
    }
    if (!hrv.empty())
        body.hrv = std::accumulate(hrv.begin(), hrv.end(), 0.0) / double(hrv.size());
    return body;
}

#include "core/looks/scene/WideCurve.h"

#include "core/records/base/Numbers.h"

#include <array>

Levels drawable(Levels levels) {
    levels.resize(DayCurve::n);
    for (double& level : levels)
        level = clamped(level, 0, 1);
    return levels;
}

WideCurve Wide::after(const Levels& before, const Levels& levels) {
    WideCurve curve(size);
    std::copy_n(drawable(before).end() - margin, margin, curve.begin());
    std::ranges::copy(drawable(levels), curve.begin() + margin);
    return curve;
}

WideCurve Wide::wrapped(const Levels& levels) {
    WideCurve curve = after(levels, levels);
    std::copy_n(curve.begin() + margin, margin, curve.end() - margin);
    return curve;
}

WideCurve Wide::exponentiallySmoothed(const WideCurve& curve, double earlierScale, double laterScale) {
    constexpr int reach = 26;
    std::array<double, 2 * reach + 1> weights{};
    for (int offset = -reach; offset <= reach; ++offset)
        weights[offset + reach] = std::exp(-std::abs(offset) / (offset > 0 ? laterScale : earlierScale));

    const int count = static_cast<int>(curve.size());
    WideCurve smoothed(curve.size());
    for (int i = 0; i < count; ++i) {
        double sum = 0;
        double total = 0;
        for (int j = std::max(i - reach, 0); j < std::min(i + reach + 1, count); ++j) {
            sum += weights[j - i + reach] * curve[j];
            total += weights[j - i + reach];
        }
        smoothed[i] = sum / total;
    }
    return smoothed;
}

WideCurve Wide::faded(WideCurve curve, double until) {
    constexpr double ebbBins = 3;
    if (!(until < 24))
        return curve;
    const double present = until * DayCurve::binsPerHour + margin;
    for (int i = 0; i < std::ssize(curve); ++i) {
        if (i > present)
            curve[i] *= std::exp(-(i - present) / ebbBins);
    }
    return curve;
}

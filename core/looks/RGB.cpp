#include "core/looks/RGB.h"

#include <algorithm>
#include <cmath>

namespace {

double withinUnit(double value) { return value >= 0 ? std::min(value, 1.0) : 0; }

} // namespace

QColor RGB::color(double opacity) const {
    const auto part = [](double value) { return static_cast<float>(withinUnit(value)); };
    return QColor::fromRgbF(part(r), part(g), part(b), part(opacity));
}

RGB RGB::mix(const RGB& other, double weight) const {
    const double w = withinUnit(weight);
    return {std::lerp(r, other.r, w), std::lerp(g, other.g, w), std::lerp(b, other.b, w)};
}

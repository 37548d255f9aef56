#include "core/looks/RGB.h"

#include "core/records/base/Numbers.h"

#include <cmath>

QColor RGB::color(double opacity) const {
    const auto part = [](double value) { return static_cast<float>(clamped(value, 0, 1)); };
    return QColor::fromRgbF(part(r), part(g), part(b), part(opacity));
}

RGB RGB::mix(const RGB& other, double weight) const {
    const double w = clamped(weight, 0, 1);
    return {std::lerp(r, other.r, w), std::lerp(g, other.g, w), std::lerp(b, other.b, w)};
}

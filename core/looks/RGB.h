#pragma once

#include <QColor>

#include <cstdint>

// An sRGB colour whose parts run from 0 to 1.
struct RGB {
    double r = 0;
    double g = 0;
    double b = 0;

    constexpr RGB() = default;
    constexpr RGB(double red, double green, double blue) : r(red), g(green), b(blue) {}
    // From 0xRRGGBB. Implicit, so that tables of colours read as tables.
    constexpr RGB(std::uint32_t hex)
        : r(((hex >> 16) & 0xFF) / 255.0), g(((hex >> 8) & 0xFF) / 255.0), b((hex & 0xFF) / 255.0) {}

    static constexpr RGB white() { return {1, 1, 1}; }
    static constexpr RGB black() { return {0, 0, 0}; }

    QColor color(double opacity = 1) const;

    // The blend towards `other`. The weight is held within 0…1, and NaN counts as 0.
    RGB mix(const RGB& other, double weight) const;

    bool operator==(const RGB&) const = default;
};

#pragma once

#include "core/analysis/figure/FigureSet.h"
#include "core/looks/Skin.h"
#include "core/looks/surface/DrawingSurface.h"
#include "tests/support/Testing.h"

inline void PrintTo(Skin skin, std::ostream* out) { *out << skin.rawValue().toStdString(); }
inline void PrintTo(const QColor& color, std::ostream* out) { *out << color.name(QColor::HexArgb).toStdString(); }
inline void PrintTo(const QImage& image, std::ostream* out) { *out << image.width() << " x " << image.height(); }

// Equal but for the rounding of 8-bit blending.
inline auto looksLike(const QColor& expected, int tolerance = 2) {
    return testing::Truly([=](const QColor& actual) {
        return std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                         std::abs(actual.blue() - expected.blue()), std::abs(actual.alpha() - expected.alpha())}) <=
               tolerance;
    });
}

// How many pixels' worth of paint lies in a part of the image.
inline double paintIn(const QImage& image, const QRect& area) {
    double paint = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            paint += qAlpha(image.pixel(x, y)) / 255.0;
    }
    return paint;
}

inline double paintIn(const QImage& image) { return paintIn(image, image.rect()); }

// A finished day at screens between two hours, all of it in one layer.
inline DayCurve dayAtScreens(double from, double to, int layer = 2) {
    DayCurve day;
    day.levels = DayCurve::fill({{from * secondsPerHour, to * secondsPerHour}});
    day.layers.assign(DayCurve::layerCount, Levels(DayCurve::n));
    day.layers[layer] = day.levels;
    day.screens = (to - from) * secondsPerHour;
    return day;
}

#include "core/looks/surface/Font.h"

#include <algorithm>

QFont systemFont(double size, QFont::Weight weight) {
    QFont font(QStringLiteral("Roboto"));
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
    font.setPixelSize(std::max(qRound(size), 1));
    // Roboto has no semibold, and its bold is too heavy to stand in for one.
    font.setWeight(weight == QFont::DemiBold ? QFont::Medium : weight);
    // Unhinted text measures the same at every device scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

#pragma once

#include "Tessary/widgets/view/View.h"

// The toolbar, the lens bar and the day page keep to one column, so that their edges line up in any window.
namespace PageWidth {

constexpr double margin = 36;
// With the margins.
constexpr double widest = 1400;

inline View centred(const View& content) {
    return content.padding(margin, 0).frame({.maxWidth = widest, .align = Qt::AlignLeft}).fillWidth(Qt::AlignHCenter);
}

} // namespace PageWidth

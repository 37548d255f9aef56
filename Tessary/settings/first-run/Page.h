#pragma once

#include "Tessary/widgets/controls/Button.h"

// The first-run pages are of one size unless one needs more room, so that the window and its button stay in place.
inline View Page(const View& content) {
    return content.fill().frame(
        {.minWidth = 600, .idealWidth = 600, .maxWidth = 600, .minHeight = 570, .fillsHeight = true});
}

inline View NextButton(const QString& title, Action action) {
    return Button(title, std::move(action), {.size = ControlSize::large, .isDefault = true});
}

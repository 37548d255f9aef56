#pragma once

#include "Tessary/widgets/controls/Button.h"
#include "core/looks/Ink.h"

// A part of the page that can be clicked. It looks like any other until the pointer is on it; then a faint plate
// shows, which reaches past the content without taking room.
struct HoverButton : View {
    HoverButton(const View& content, const Ink& ink, const Insets& reach, Action action,
                const PlainButtonOptions& options = {});
};

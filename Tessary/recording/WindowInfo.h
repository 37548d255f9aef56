#pragma once

#include "core/records/base/Text.h"

struct FrontWindow;

namespace WindowInfo {

// The title as it is recorded: from its first letter or digit, so that a spinner or a mark for unsaved changes does not
// split the span, and of a bounded length. Absent when the window has none.
OptionalText focusedTitle(const FrontWindow& window);

} // namespace WindowInfo

#pragma once

#include "Tessary/widgets/view/View.h"

enum class GroupRole { list, pageTabList };

// Gathers the controls of its content into one element for screen readers, such as the tab list around page tabs.
struct Group : View {
    Group(GroupRole role, const View& content);
};

// Text that matters, such as a headline and its figures, as one Tab stop with its ring, which a screen reader reads
// whole; without it a reader reaches text only by looking about the window.
struct Readable : View {
    explicit Readable(const View& content, double cornerRadius = 8);
};

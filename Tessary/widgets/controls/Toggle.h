#pragma once

#include "Tessary/widgets/view/View.h"

using SetFlag = std::function<void(bool)>;

// An on-off switch alone; `FormToggle` is one with its label. `name` and `description` are for screen readers.
struct Toggle : View {
    Toggle(const QString& name, bool on, SetFlag set, const QString& description = {});
};

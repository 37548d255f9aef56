#pragma once

#include "Tessary/widgets/view/View.h"

struct TextFieldOptions {
    QString placeholder;
    QString name;          // for screen readers; the placeholder when empty
    Action submit;         // Return
    bool isSearch = false; // with a magnifier, and cleared by Escape
};

// One line of editable text, as wide as it is offered. `edited` must keep the text, which the next body hands back.
struct TextField : View {
    using Edited = std::function<void(const QString&)>;

    TextField(const QString& text, Edited edited, const TextFieldOptions& options = {});
};

struct SearchField : View {
    SearchField(const QString& text, TextField::Edited edited, const QString& prompt);
};

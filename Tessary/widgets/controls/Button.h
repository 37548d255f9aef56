#pragma once

#include "Tessary/widgets/view/View.h"

// What a screen reader calls a button. Entries of a list that the host's arrow keys drive are list items; the one
// that is selected is told to have the focus while the host has it. A toggle stays pressed while it is selected.
enum class ButtonRole { button, listItem, pageTab, radio, toggle };

struct PlainButtonOptions {
    QString name;                 // for screen readers; the texts of the content when empty
    QString help;                 // plain-text tooltip
    QString description;          // for screen readers, beyond the name; the tooltip when empty
    std::optional<bool> selected; // set on entries of which one is the current one
    std::optional<bool> expanded; // set on one that opens and closes what it heads
    bool focusable = true;        // false in lists that the host's arrow keys drive
    bool isDefault = false;       // Return presses it from anywhere in its window
    double cornerRadius = 6;      // of the keyboard focus ring
    Qt::CursorShape cursor = Qt::ArrowCursor;
    MenuBuilder menu; // opens under the button when it is pressed
    // Set on the cells of a grid of this many columns, which the arrow keys go through; the grid is one Tab stop, the
    // cell that is `focusable`.
    int gridColumns = 0;
    ButtonRole role = ButtonRole::button;
};

struct ButtonState {
    bool hovered = false;
    bool pressed = false;

    bool operator==(const ButtonState&) const = default;
};

// Any view as a button, with no look of its own.
struct PlainButton : View {
    // The content's size must not depend on the state.
    using Content = std::function<View(ButtonState)>;

    PlainButton(const View& content, Action action, const PlainButtonOptions& options = {});
    PlainButton(const Content& content, Action action, const PlainButtonOptions& options = {});
};

enum class ControlSize { small, regular, large };

struct ButtonOptions {
    ControlSize size = ControlSize::regular;
    bool isDefault = false; // filled with the accent, and pressed by Return
    bool destructive = false;
    bool fillsWidth = false;
    QString name;        // for screen readers, where the title needs its context; the title when empty
    QString description; // for screen readers, what the button belongs to where its title does not say
};

// The standard push button.
struct Button : View {
    Button(const QString& title, Action action, const ButtonOptions& options = {});

    // The standard button's plate around any label.
    static View bezel(const View& label, ButtonState state, const ButtonOptions& options = {});
};

// A button that looks like a link.
struct LinkButton : View {
    // `name` is for screen readers, where the title does not say what the link does; they then read the title after it.
    LinkButton(const QString& title, Action action, double size = 13, bool monospaced = false,
               const QString& name = {});
};

#pragma once

#include "Tessary/widgets/controls/Menus.h"

#include <QStringList>

using PickIndex = std::function<void(int index)>;

// A standard button that opens a menu. For any other look, give a `PlainButton` a `menu`.
struct MenuButton : View {
    MenuButton(const QString& title, MenuBuilder menu);
};

// Shows the current one of several choices, and offers all of them in a menu. `name` is for screen readers.
struct PopUp : View {
    PopUp(const QString& name, const QString& current, MenuBuilder menu);

    // A flat list of the choices, with a check beside the current one.
    static MenuBuilder menuOf(const QStringList& titles, int current, PickIndex pick);
};

// A few choices side by side. With symbols it is the tab bar of a window.
struct SegmentedControl : View {
    struct Segment {
        QString title;
        QString symbol;
    };

    SegmentedControl(const std::vector<Segment>& segments, int current, const PickIndex& pick);
};

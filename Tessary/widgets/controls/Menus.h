#pragma once

#include "Tessary/widgets/view/View.h"

class QAction;

// Adds an item whose title is plain text. With `checked` set, the item has room for a check mark.
QAction* addMenuItem(QMenu& menu, const QString& title, Action action, std::optional<bool> checked = std::nullopt);
QMenu& addSubmenu(QMenu& menu, const QString& title);

// Opens a menu in the scheme of `owner`, unless it turns out empty, and returns at once. The host around `owner`
// refreshes after a choice. Opened from the keyboard, it starts on its checked item, or else on its first.
void popUpMenu(QWidget& owner, const QPoint& globalPosition, const MenuBuilder& build, bool fromKeyboard = false);

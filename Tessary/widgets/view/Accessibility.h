#pragma once

class QString;
class QWidget;

// Presents painted texts, the kit's buttons with their role and state, and the windows to screen readers.
namespace Accessibility {

// A stage widget that has this property, a `QAccessible::Role`, is presented in that role, such as a tab list.
inline constexpr char roleProperty[] = "accessibleRole";

// A stage widget that has this property set to true is named by its first text, when it has no name of its own.
inline constexpr char namedByHeadingProperty[] = "namedByHeading";
// One that has this set to true is named by all its texts, in reading order, and has no children to read again.
inline constexpr char namedByTextsProperty[] = "namedByTexts";

// Safe to call any number of times.
void install();

// For a host whose arrow keys move a selection among list items that take no focus themselves. While the host has
// the focus, screen readers are told that the selected item has it, as a list view tells of its current row; the
// Menu key and Shift+F10 open that item's context menu.
void followSelection(QWidget& host);
// Called when a list item has been laid out again, perhaps for another entry.
void entryChanged(QWidget& item);
// Called when one of the kit's buttons has become selected, checked, pressed or expanded, or has stopped being so.
void choiceChanged(QWidget& button);
// Has screen readers say the outcome of something the person did, such as a file saved, in the window in front, or
// in the one that comes to the front in the next few seconds, as the window under a dialog that has just closed does.
void announce(const QString& text);
// What `announce` does once a screen reader listens, done whether or not one does.
void tellInFront(const QString& text);

} // namespace Accessibility

#pragma once

#include <QString>

// The application's own look for what Qt draws: menus, tooltips and its standard dialogs.
namespace Appearance {

// Sets the style, the font and the palette, light or dark as the desktop is. Call it once the application exists.
void install();

void setDark(bool dark);

// `text` as a tooltip that is shown exactly, whatever markup it holds. Empty stays empty.
QString plainToolTip(const QString& text);

} // namespace Appearance

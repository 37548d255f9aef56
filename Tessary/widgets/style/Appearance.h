#pragma once

#include <QString>

#include <functional>

// The application's own look for what Qt draws: menus, tooltips and its standard dialogs.
namespace Appearance {

// Sets the style, the font and the palette, light or dark as the desktop is. Call it once the application exists.
// Menus and tooltips get round corners whenever `hasCompositor` says that the desktop can show them.
void install(std::function<bool()> hasCompositor = {});

void setDark(bool dark);

// `text` as a tooltip that is shown exactly, whatever markup it holds, unless it would fill the screen. Empty stays
// empty.
QString plainToolTip(const QString& text);

} // namespace Appearance

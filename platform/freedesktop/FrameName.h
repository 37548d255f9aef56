#pragma once

#include <QString>

// Reads the name that a Chromium window has on the accessibility bus, in any of the browser's languages.
//
// The window's title is "Page - Chromium", private or not. Its frame's name may add the tab's state after the page
// ("Page - Audio playing - Chromium"), and ends in the profile (" - Alex") or, for a private or guest window, in a
// translated word in brackets (" (Incognito)", "（シークレット モード）").
namespace FrameName {

// Ordered by how well the name fits the title.
enum class Match { none, samePage, sameTitle };

Match match(const QString& frameName, const QString& windowTitle);

// The browser that a window's title ends in, with its channel ("Google Chrome Beta"); empty for any other title.
QString productOf(const QString& windowTitle);

// True as well where a profile's name cannot be told from the mark of a private window.
bool isPrivate(const QString& frameName, const QString& windowTitle);

// A private window whose page bears no title yet, as a web application's window has before its page comes, is named by
// the mark alone (" (Incognito)"), or by the browser and the mark. Its window shows some other title meanwhile.
bool namesNoPage(const QString& privateFrameName);

} // namespace FrameName

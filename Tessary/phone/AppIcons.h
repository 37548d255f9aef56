#pragma once

#include <QIcon>

namespace AppIcons {

// The icon of the installed application; null when there is none. Each identifier is looked for once a run. Main
// thread only.
QIcon icon(const QString& bundleID);

} // namespace AppIcons

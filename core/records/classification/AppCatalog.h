#pragma once

#include "core/records/base/Guarded.h"
#include "core/records/base/Text.h"

#include <QHash>
#include <QSet>

// Names for applications that are known only by their bundle identifier, as those of other devices are.
namespace AppCatalog {

// The learned name, else the built-in one, else the identifier's last part.
OptionalText name(const OptionalText& bundleID);

// English names by bundle identifier.
const QHash<QString, QString>& names();
// Parts of the phone's own interface. Time in them is not use of an application.
const QSet<QString>& services();
// What the App Store directory has found out.
extern Guarded<QHash<QString, QString>> learned;

} // namespace AppCatalog

#include "Tessary/phone/AppIcons.h"

#include "platform/Applications.h"

#include <QCoreApplication>
#include <QHash>

QIcon AppIcons::icon(const QString& bundleID) {
    static QHash<QString, QIcon> cache;
    // Icons must not outlive the application object.
    if (cache.isEmpty())
        qAddPostRoutine([] { cache.clear(); });
    if (!cache.contains(bundleID))
        cache.insert(bundleID, Applications::shared().icon(bundleID));
    return cache.value(bundleID);
}

#include "core/records/classification/AppCatalog.h"

#include "core/records/text/L.h"

Guarded<QHash<QString, QString>> AppCatalog::learned;

OptionalText AppCatalog::name(const OptionalText& bundleID) {
    if (!bundleID)
        return std::nullopt;
    if (const auto found = learned.get(); found.contains(*bundleID))
        return found[*bundleID];
    if (const auto english = names().constFind(*bundleID); english != names().constEnd())
        return L(english->toUtf8().constData());
    const QStringList parts = bundleID->split(u'.', Qt::SkipEmptyParts);
    return parts.isEmpty() ? std::nullopt : OptionalText(parts.last());
}

#include "Tessary/importing/AppNames.h"

#include "core/records/classification/AppCatalog.h"
#include "platform/Applications.h"

AppNames& AppNames::shared() {
    static AppNames names(Applications::shared());
    return names;
}

OptionalText AppNames::name(const QString& bundleID) {
    if (const auto builtIn = AppCatalog::names().find(bundleID); builtIn != AppCatalog::names().end())
        return *builtIn;

    return m_cache.with([&](QHash<QString, OptionalText>& cache) {
        if (!cache.contains(bundleID)) {
            const auto application = m_installed.find(bundleID);
            cache.insert(bundleID, application ? application->name : AppCatalog::name(bundleID));
        }
        return cache.value(bundleID);
    });
}

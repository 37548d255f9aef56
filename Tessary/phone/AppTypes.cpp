#include "Tessary/phone/AppTypes.h"

#include "core/records/classification/SiteTags.h"
#include "platform/Applications.h"

AppTypes& AppTypes::shared() {
    static AppTypes types([](const QString& bundleID) {
        const auto installed = Applications::shared().find(bundleID);
        return installed ? OptionalText(installed->genre) : std::nullopt;
    });
    return types;
}

void AppTypes::install() {
    SiteTags::systemLookup.set([](const QString& bundleID) { return shared().lookup(bundleID); });
}

std::optional<SiteTag> AppTypes::lookup(const QString& bundleID) {
    std::unique_lock lock(m_lock);
    if (const auto known = m_cache.constFind(bundleID); known != m_cache.cend())
        return *known;
    const QString genre = m_genres.value(bundleID);

    // Reading desktop entries is slow, and other threads have questions too.
    lock.unlock();
    std::optional<SiteTag> type = SiteTags::fromGenre(genre);
    if (!type)
        type = SiteTags::fromGenre(m_declaredCategory(bundleID).value_or(QString()));
    lock.lock();

    // If its genre arrived meanwhile, this answer is not one to keep.
    if (m_genres.value(bundleID) == genre)
        m_cache.insert(bundleID, type);
    return type;
}

void AppTypes::setGenres(QHash<QString, QString> genres) {
    const std::lock_guard lock(m_lock);
    m_genres = std::move(genres);
    m_cache.clear();
}

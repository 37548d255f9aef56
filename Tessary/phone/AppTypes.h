#pragma once

#include "core/records/classification/SiteTag.h"

#include <QHash>

#include <functional>
#include <mutex>

// Types the applications that no built-in rule knows: by their App Store genre, or else by the category that they
// declare when installed here. Safe on any thread.
class AppTypes {
public:
    using DeclaredCategory = std::function<OptionalText(const QString& bundleID)>;

    explicit AppTypes(DeclaredCategory declaredCategory) : m_declaredCategory(std::move(declaredCategory)) {}
    // Asks the installed applications' desktop entries.
    static AppTypes& shared();
    // Makes the shared instance the last resort of `SiteTags`.
    static void install();

    // Every analysis asks about every application, so answers are kept, and "no type" as well.
    std::optional<SiteTag> lookup(const QString& bundleID);
    // Genres by bundle identifier. Forgets all answers.
    void setGenres(QHash<QString, QString> genres);

private:
    DeclaredCategory m_declaredCategory;
    std::mutex m_lock;
    QHash<QString, QString> m_genres;
    QHash<QString, std::optional<SiteTag>> m_cache;
};

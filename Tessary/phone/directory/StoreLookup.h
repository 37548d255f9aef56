#pragma once

#include "core/records/base/Text.h"

#include <QHash>

#include <atomic>
#include <chrono>

// Asks the App Store's public lookup service about applications.
struct StoreLookup {
    struct Listing {
        QString name;
        OptionalText genre;
        QString artwork;
        // Empty when the artwork could not be had.
        QByteArray png;
    };
    // By bundle identifier.
    using Listings = QHash<QString, Listing>;

    // An identifier in neither could not be asked about, as when the computer is offline.
    struct Result {
        Listings found;
        QStringList unknown;
    };

    // With its scheme, such as "https://example.com". Empty switches the look-ups off.
    QString host;
    // The store to ask before the American one, as a lower-case region code.
    QString country = u"us"_s;
    // For each request.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);

    // What the service knows of these identifiers, and of no others. One request after another, waiting for each; a
    // request that fails costs only its own part.
    Result run(const QStringList& bundleIDs, const std::atomic<bool>& stopping) const;

    // A store title without the slogan that follows the name, and short enough for a list.
    static QString shortName(const QString& title);
};

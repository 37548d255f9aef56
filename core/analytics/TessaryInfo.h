#pragma once

#include "core/records/base/Configuration.h"

#include <QUrl>

// What this copy of Velmora says about itself. A link that is not configured is empty, and is not shown.
struct TessaryInfo {
    QString shortVersion;
    QString build;
    QUrl site;
    QUrl privacy;
    // A mail whose subject names the version and the diagnostic ID.
    QUrl feedback;

    explicit TessaryInfo(const Configuration& configuration);

    // Empty when there is no site.
    static QUrl page(const QUrl& site, const QString& path);

    // "1.4 (12)"
    QString version() const;
};

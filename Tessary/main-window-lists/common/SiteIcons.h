#pragma once

#include "core/records/base/Worker.h"

#include <QHash>
#include <QPixmap>

// The favicons that the browsers have, read once in the background. Main thread only.
class SiteIcons : public QObject {
    Q_OBJECT

public:
    // Image files by host.
    using Favicons = QHash<QString, QByteArray>;

    explicit SiteIcons(std::function<Favicons()> read, QObject* owner = nullptr);
    // Made, and so read, at the first asking.
    static SiteIcons& shared();

    // The site's own icon, or else its parent domain's; null when there is neither.
    QPixmap icon(const QString& domain) const;

    // The last two labels of a host.
    static QString parentDomain(const QString& host);

signals:
    void iconsChanged();

private:
    // Thousands of sites have an icon and few are ever shown, so they stay compressed until then.
    Favicons m_files;
    mutable QHash<QString, QPixmap> m_decoded;
    Worker m_worker;
};

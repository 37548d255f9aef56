#include "Tessary/main-window-lists/common/SiteIcons.h"

#include "core/importers/browsers/BrowserHistory.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// A parent domain without an icon of its own borrows that of its first subdomain in the alphabet.
SiteIcons::Favicons usableWithParents(SiteIcons::Favicons files) {
    files.removeIf([](const auto& entry) { return QImage::fromData(entry.value()).isNull(); });
    QStringList hosts = files.keys();
    hosts.sort();
    for (const QString& host : std::as_const(hosts)) {
        if (const QString parent = SiteIcons::parentDomain(host); !files.contains(parent))
            files.insert(parent, files.value(host));
    }
    return files;
}

} // namespace

SiteIcons::SiteIcons(std::function<Favicons()> read, QObject* owner) : QObject(owner) {
    m_worker.run([read = std::move(read)] { return usableWithParents(read()); },
                 [this](Favicons files) {
                     m_files = std::move(files);
                     emit iconsChanged();
                 });
}

SiteIcons& SiteIcons::shared() {
    // Owned by the application, because pixmaps must not outlive it.
    static QPointer<SiteIcons> icons;
    if (!icons)
        icons = new SiteIcons([] { return BrowserHistory::favicons(); }, QCoreApplication::instance());
    return *icons;
}

QPixmap SiteIcons::icon(const QString& domain) const {
    const QString key = m_files.contains(domain) ? domain : parentDomain(domain);
    if (m_files.contains(key) && !m_decoded.contains(key))
        m_decoded.insert(key, QPixmap::fromImage(QImage::fromData(m_files[key])));
    return m_decoded.value(key);
}

QString SiteIcons::parentDomain(const QString& host) {
    const QStringList labels = host.split(u'.', Qt::SkipEmptyParts);
    return labels.last(std::min<qsizetype>(labels.size(), 2)).join(u'.');
}

#include "core/analysis/detail/Detail.h"

#include <QUrl>

namespace {

QString decoded(QStringView text) { return QUrl::fromPercentEncoding(text.toUtf8()); }

// Says where the visitor came from, or how far a video has played, but not which page this is.
bool isTracking(QStringView queryItem) {
    static const QStringList names{u"fbclid"_s, u"gclid"_s, u"ref"_s, u"s"_s, u"t"_s};
    const QString name = decoded(queryItem.left(queryItem.indexOf(u'=')));
    return name.startsWith(u"utm_") || names.contains(name);
}

} // namespace

QString Detail::pageKey(const QString& url) {
    const QUrl address(url);
    if (!address.isValid())
        return url;

    QStringList query = address.query(QUrl::FullyEncoded).split(u'&', Qt::SkipEmptyParts);
    query.removeIf(isTracking);

    const QString page = address.host().remove(u"www."_s) + address.path(QUrl::FullyDecoded);
    return query.isEmpty() ? page : page + u'?' + decoded(query.join(u'&'));
}

#include "core/records/Address.h"

#include "core/records/base/Hosts.h"

#include <QUrl>

OptionalText siteOfAddress(const QString& address) {
    const QUrl url(address);
    const QString host = url.host();
    if (host.isEmpty())
        return std::nullopt;

    // QUrl gives the host in lower case, so its letters are taken from the address itself.
    const qsizetype start = url.userInfo().isEmpty() ? address.indexOf(u"//") + 2 : address.indexOf(u'@') + 1;
    const QStringView written = QStringView(address).mid(start, host.size());
    return Hosts::withoutWWW(written.compare(host, Qt::CaseInsensitive) == 0 ? written.toString() : host);
}

#include "core/records/Address.h"

#include "core/records/base/Hosts.h"

#include <QUrl>

OptionalText siteOfAddress(const QString& address) {
    const QUrl url(address);
    const QString canonical = url.host(QUrl::FullyEncoded);
    if (!url.isValid() || canonical.isEmpty())
        return std::nullopt;

    // QUrl changes the letter case and the script of a host, so the spelling is taken from the address itself.
    const qsizetype authority = address.indexOf(u"//");
    const qsizetype host = url.userInfo().isEmpty() ? authority + 2 : address.indexOf(u'@', authority) + 1;
    const QStringView written = QStringView(address).sliced(host).left(canonical.size());
    return Hosts::withoutWWW(written.compare(canonical, Qt::CaseInsensitive) == 0 ? written.toString() : url.host());
}

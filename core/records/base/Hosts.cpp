#include "core/records/base/Hosts.h"

QStringList Hosts::selfAndParents(const QString& host) {
    const QStringList labels = host.split(u'.', Qt::SkipEmptyParts);
    QStringList names{labels.join(u'.')};
    for (qsizetype first = 0; first + 2 < labels.size(); ++first)
        names.append(names.last().sliced(labels[first].size() + 1));
    return names;
}

QStringList Hosts::tokens(const QString& host) {
    return QString(host).replace(u'-', u'.').split(u'.', Qt::SkipEmptyParts);
}

bool Hosts::isWithin(const QString& host, const QString& domain) {
    return host.endsWith(domain, Qt::CaseInsensitive) &&
           (host.size() == domain.size() || host[host.size() - domain.size() - 1] == u'.');
}

QString Hosts::withoutWWW(const QString& host) { return host.startsWith(u"www.") ? host.sliced(4) : host; }

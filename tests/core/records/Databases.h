#pragma once

#include "core/records/store/Store.h"

#include <QDir>

// Every row of every table as text, to tell whether anything at all has changed.
inline QStringList dump(const Sqlite::Connection& db) {
    QStringList lines;
    for (const std::string table : {"spans", "input_minutes", "body_days", "meta", "devices"}) {
        for (auto rows = db.query("SELECT * FROM " + table); rows.next();) {
            QString line = QString::fromStdString(table);
            for (int column = 0; column < 10; ++column)
                line += u'|' + rows.optionalText(column).value_or(u"NULL"_s);
            lines.append(line);
        }
    }
    return lines;
}

inline QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the bytes are anywhere in the database or its journal files.
inline bool isOnDisk(const Store& store, const QByteArray& bytes) {
    return std::ranges::any_of(QDir(store.directory()).entryInfoList(QDir::Files),
                               [&](const QFileInfo& file) { return contentsOf(file.filePath()).contains(bytes); });
}

inline Span visit(Seconds start, const QString& domain, const QString& title = u"A page"_s) {
    return {
        start, start + 5, Span::Kind::active, "com.google.Chrome", "Chrome", title, u"https://"_s + domain + u"/page"_s,
        domain};
}

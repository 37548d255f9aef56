#include "core/importers/TimingImport.h"

#include "core/importers/ForeignDatabase.h"
#include "core/importers/ForeignFiles.h"
#include "core/importers/LongList.h"
#include "core/importers/ScratchFolder.h"
#include "core/records/Address.h"

#include <QDir>
#include <QStorageInfo>
#include <QUuid>

namespace {

using TimingImport::ReadError;

constexpr std::string_view activity =
    "SELECT x.startDate, x.endDate, a.bundleIdentifier, a.title, t.stringValue, p.stringValue\n"
    "FROM AppActivity x JOIN Application a ON a.id = x.applicationID\n"
    "LEFT JOIN Title t ON t.id = x.titleID LEFT JOIN Path p ON p.id = x.pathID\n"
    "WHERE x.isDeleted = 0 AND x.startDate < ? ORDER BY x.startDate";

constexpr Seconds shortestBreak = 5;
constexpr qint64 smallestRow = 24;

// A copy must leave this share of what was free in the temporary folder: other programs write there too.
constexpr qint64 sharesOfFreeSpace = 10;

// What a copy of them would take. Copying a pipe or a device would never end.
qint64 sizeOfFiles(const QString& from) {
    qint64 size = 0;
    for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s}) {
        if (ForeignFiles::isAbsent(from + suffix))
            continue;
        const QFileInfo file(from + suffix);
        if (!file.isFile())
            throw ReadError(ReadError::Reason::unreadable);
        size += file.size();
    }
    return size;
}

// The newest rows of a running tracker are in its journal, so that comes along. Judged before it is copied: a file's
// size says nothing of how little of it is on the disk, and its copy could fill the temporary folder's.
void copyDatabase(const QString& from, const QString& to) {
    const qint64 free = QStorageInfo(QFileInfo(to).absolutePath()).bytesAvailable();
    if (free < 0 || sizeOfFiles(from) > free - free / sharesOfFreeSpace)
        throw ReadError(ReadError::Reason::unreadable);
    for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s}) {
        if (ForeignFiles::isAbsent(from + suffix))
            continue;
        if (QFile file(from + suffix); !file.copy(to + suffix))
            throw std::runtime_error(file.errorString().toStdString());
        QFile::setPermissions(to + suffix, QFile::ReadOwner | QFile::WriteOwner);
    }
}

std::vector<Span> readActivity(const QString& file, Seconds before) {
    std::vector<Span> spans;
    LongList::reserve(spans, QFileInfo(file).size() / smallestRow);
    QHash<QString, OptionalText> sites;
    ForeignDatabase database(file, Sqlite::Connection::Mode::existing);
    const auto reading = database.forEachRow(activity, before, [&](ForeignDatabase::Row& row) {
        Span span{.start = row.number(0), .end = std::min(row.number(1), before)};
        if (!ForeignFiles::isMoment(span.start) || span.duration() == 0)
            return;
        span.bundleID = row.text(2);
        span.app = row.text(3);
        span.title = row.text(4);
        // Any other path names a document.
        span.url = row.webAddress(5);
        if (span.url) {
            OptionalText& site = sites[*span.url];
            if (!site)
                site = siteOfAddress(*span.url);
            span.domain = site;
        }
        spans.push_back(std::move(span));
    });
    // A damaged page ends the history early, and what came before it is still the person's.
    if (reading == ForeignDatabase::Reading::refused)
        throw ReadError(ReadError::Reason::unreadable);
    return spans;
}

bool continues(const Span& last, const Span& span) {
    return span.start >= last.start && span.start - last.end < shortestBreak &&
           sameText(last.bundleID, span.bundleID) && sameText(last.title, span.title) && sameText(last.url, span.url);
}

} // namespace

QString TimingImport::defaultURL() {
    return QDir::homePath() + u"/Library/Application Support/info.eurocomp.Timing2/SQLite.db"_s;
}

bool TimingImport::isInstalled() { return QFileInfo::exists(defaultURL()); }

std::vector<Span> TimingImport::spans(const QString& from, Seconds before) {
    if (!QFileInfo::exists(from))
        throw ReadError(ReadError::Reason::missing);

    const ScratchFolder folder(u"velmora-timing-"_s, QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString copy = folder.path() + u"/SQLite.db"_s;
    copyDatabase(from, copy);
    return merge(readActivity(copy, before));
}

std::vector<Span> TimingImport::merge(std::vector<Span> spans) {
    if (spans.empty())
        return spans;
    // In place: years of rows fill a hundred megabytes.
    auto last = spans.begin();
    for (auto span = std::next(last); span != spans.end(); ++span) {
        if (continues(*last, *span))
            last->end = std::max(last->end, span->end);
        else if (++last != span)
            *last = std::move(*span);
    }
    spans.erase(std::next(last), spans.end());
    return spans;
}

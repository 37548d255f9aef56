#pragma once

#include "core/records/Span.h"

#include <QByteArrayList>
#include <QTemporaryDir>

#include <vector>

// The messages and files of the usage streams, byte by byte.
namespace StreamBytes {

QByteArray varint(quint64 value);
QByteArray intField(int number, quint64 value);
QByteArray doubleField(int number, double value);
QByteArray textField(int number, const QByteArray& bytes);

// Times are Unix times.
QByteArray focus(Seconds t, const QByteArray& bundleID, bool starting = true);
QByteArray usage(Seconds t, bool starting);

// All records are live, except the one at `deleted`.
QByteArray segment(const QByteArrayList& payloads, qsizetype deleted = -1);

} // namespace StreamBytes

// An empty home folder that is the process's for the length of a scope, to be filled with other programs' files.
// Paths are relative to it, and whatever cannot be written ends the program.
class ForeignHome {
public:
    struct Visit {
        Seconds t = 0;
        OptionalText url;
        OptionalText title;
        // Chromium's; 0 is a followed link.
        int transition = 0;
    };

    static inline const QString streams = u"Library/Biome/streams/restricted/"_s;
    static inline const QString localFocus = streams + u"App.InFocus/local/"_s;
    static inline const QString localUsage = streams + u"ScreenTime.AppUsage/local/"_s;
    static inline const QString remote = streams + u"App.InFocus/remote/"_s;
    static inline const QString timing = u"Library/Application Support/info.eurocomp.Timing2/SQLite.db"_s;
    static inline const QString safari = u"Library/Safari/History.db"_s;
    static inline const QString chrome = u".config/google-chrome/Default/History"_s;

    ForeignHome();
    ~ForeignHome();
    Q_DISABLE_COPY_MOVE(ForeignHome)

    // Makes the folders above it.
    QString path(const QString& file) const;
    QByteArray read(const QString& file) const;
    void write(const QString& file, const QByteArray& contents) const;
    void writePipe(const QString& file) const;
    void runSql(const QString& file, const char* sql) const;
    // Overwrites the last page of a database, so that reading it breaks off.
    void damageEnd(const QString& file) const;

    void writeChromium(const QString& file, const std::vector<Visit>& visits) const;
    void writeSafari(const std::vector<Visit>& visits) const;
    // A span's `url` becomes the row's path.
    void writeTiming(const std::vector<Span>& rows) const;

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

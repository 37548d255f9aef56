#include "tests/support/imports/ForeignHome.h"

#include "core/records/store/Sqlite.h"

#include <QDir>
#include <QHash>
#include <QtEndian>

#include <sys/stat.h>

#include <bit>

namespace {

constexpr Seconds year2001 = 978'307'200;
constexpr Seconds year1601 = -11'644'473'600;

void require(bool succeeded) {
    if (!succeeded)
        qFatal("A fixture could not be written");
}

template <class Integer>
QByteArray littleEndian(Integer value) {
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray word(qsizetype value) { return littleEndian(static_cast<quint32>(value)); }

QByteArray tag(int number, int wireType) { return StreamBytes::varint(number * 8 + wireType); }

// One of the other tracker's tables that hold each value once.
class ValueTable {
public:
    explicit ValueTable(Sqlite::Statement insert) : m_insert(std::move(insert)) {}

    template <class... More>
    std::optional<qint64> id(const OptionalText& value, const More&... more) {
        if (!value)
            return std::nullopt;
        qint64& id = m_ids[*value];
        if (id == 0) {
            id = m_ids.size();
            require(m_insert.bind(id, value, more...).run());
        }
        return id;
    }

private:
    Sqlite::Statement m_insert;
    QHash<QString, qint64> m_ids;
};

} // namespace

QByteArray StreamBytes::varint(quint64 value) {
    QByteArray bytes;
    for (; value >= 0x80; value >>= 7U)
        bytes.append(static_cast<char>(value | 0x80U));
    return bytes.append(static_cast<char>(value));
}

QByteArray StreamBytes::intField(int number, quint64 value) { return tag(number, 0) + varint(value); }

QByteArray StreamBytes::doubleField(int number, double value) {
    return tag(number, 1) + littleEndian(std::bit_cast<quint64>(value));
}

QByteArray StreamBytes::textField(int number, const QByteArray& bytes) {
    return tag(number, 2) + varint(bytes.size()) + bytes;
}

QByteArray StreamBytes::focus(Seconds t, const QByteArray& bundleID, bool starting) {
    return intField(3, starting ? 1 : 0) + doubleField(4, t - year2001) + textField(6, bundleID);
}

QByteArray StreamBytes::usage(Seconds t, bool starting) {
    return intField(1, starting ? 1 : 0) + doubleField(2, t) + textField(3, "");
}

QByteArray StreamBytes::segment(const QByteArrayList& payloads, qsizetype deleted) {
    const QByteArray unread(8, '\xee');
    QByteArray records;
    QByteArray index;
    for (qsizetype i = 0; i < payloads.size(); ++i) {
        records += unread + payloads[i];
        index.prepend(word(records.size()) + word(i == deleted ? 2 : 1) + unread);
        records.append((4 - records.size() % 4) % 4, '\0');
    }
    return "SEGB" + word(payloads.size()) + unread.repeated(3) + records + QByteArray(32, '\0') + index;
}

ForeignHome::ForeignHome() : m_previous(qgetenv("HOME")) {
    require(m_folder.isValid());
    qputenv("HOME", QFile::encodeName(m_folder.path()));
}

ForeignHome::~ForeignHome() { qputenv("HOME", m_previous); }

QString ForeignHome::path(const QString& file) const {
    const QFileInfo info(QDir(m_folder.path()), file);
    require(QDir().mkpath(info.path()));
    return info.filePath();
}

QByteArray ForeignHome::read(const QString& file) const {
    QFile in(path(file));
    require(in.open(QIODevice::ReadOnly));
    return in.readAll();
}

void ForeignHome::write(const QString& file, const QByteArray& contents) const {
    QFile out(path(file));
    require(out.open(QIODevice::WriteOnly) && out.write(contents) == contents.size());
}

void ForeignHome::writePipe(const QString& file) const {
    require(mkfifo(QFile::encodeName(path(file)).constData(), S_IRUSR | S_IWUSR) == 0);
}

void ForeignHome::runSql(const QString& file, const char* sql) const {
    require(Sqlite::Connection(path(file), Sqlite::Connection::Mode::create).exec(sql));
}

void ForeignHome::damageEnd(const QString& file) const {
    constexpr qsizetype pageSize = 4096;
    write(file, read(file).chopped(pageSize) + QByteArray(pageSize, '\xff'));
}

void ForeignHome::writeChromium(const QString& file, const std::vector<Visit>& visits) const {
    const Sqlite::Connection db(path(file), Sqlite::Connection::Mode::create);
    require(db.exec("BEGIN; CREATE TABLE urls(id INTEGER PRIMARY KEY, url, title);"
                    "CREATE TABLE visits(visit_time INTEGER, url INTEGER, transition INTEGER)"));
    for (const Visit& visit : visits) {
        require(db.run("INSERT INTO urls VALUES(NULL, ?, ?)", visit.url, visit.title) &&
                db.run("INSERT INTO visits VALUES(?, ?, ?)", rounded<qint64>((visit.t - year1601) * 1e6),
                       db.lastInsertedID(), visit.transition));
    }
    require(db.exec("COMMIT"));
}

void ForeignHome::writeSafari(const std::vector<Visit>& visits) const {
    const Sqlite::Connection db(path(safari), Sqlite::Connection::Mode::create);
    require(db.exec("BEGIN; CREATE TABLE history_items(id INTEGER PRIMARY KEY, url);"
                    "CREATE TABLE history_visits(visit_time REAL, history_item INTEGER, title)"));
    for (const Visit& visit : visits) {
        require(
            db.run("INSERT INTO history_items VALUES(NULL, ?)", visit.url) &&
            db.run("INSERT INTO history_visits VALUES(?, ?, ?)", visit.t - year2001, db.lastInsertedID(), visit.title));
    }
    require(db.exec("COMMIT"));
}

void ForeignHome::writeTiming(const std::vector<Span>& rows) const {
    const Sqlite::Connection db(path(timing), Sqlite::Connection::Mode::create);
    require(db.exec("BEGIN; CREATE TABLE Application(id INTEGER PRIMARY KEY, bundleIdentifier, title);"
                    "CREATE TABLE Title(id INTEGER PRIMARY KEY, stringValue);"
                    "CREATE TABLE Path(id INTEGER PRIMARY KEY, stringValue);"
                    "CREATE TABLE AppActivity(startDate REAL, endDate REAL, applicationID INTEGER, titleID INTEGER,"
                    "                         pathID INTEGER, isDeleted INTEGER);"
                    "CREATE INDEX byStart ON AppActivity(startDate)"));
    ValueTable apps(db.prepare("INSERT INTO Application VALUES(?, ?, ?)"));
    ValueTable titles(db.prepare("INSERT INTO Title VALUES(?, ?)"));
    ValueTable paths(db.prepare("INSERT INTO Path VALUES(?, ?)"));
    Sqlite::Statement insert = db.prepare("INSERT INTO AppActivity VALUES(?, ?, ?, ?, ?, 0)");
    for (const Span& row : rows) {
        require(insert.bind(row.start, row.end, apps.id(row.bundleID, row.app), titles.id(row.title), paths.id(row.url))
                    .run());
    }
    require(db.exec("COMMIT"));
}

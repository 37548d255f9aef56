#include "core/records/store/Store.h"

#include "core/records/base/NotificationCenter.h"
#include "core/records/base/Paths.h"
#include "core/records/privacy/TrackingRules.h"
#include "core/records/store/Schema.h"
#include "core/records/text/L.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

using Mode = Sqlite::Connection::Mode;

constexpr int busyTimeoutMilliseconds = 3000;

QString databaseFile(const QString& directory) { return directory + u"/tessary.sqlite"_s; }

[[noreturn]] void fail(const QString& reason) { throw StoreError(L("打不开数据库") + u"\n"_s + reason); }

// SQLite falls back to reading a file that it may not write, and nothing would ever be recorded.
OptionalText refusalToWrite(const QString& directory) {
    for (const char* ending : {"", "-wal", "-shm"}) {
        const QByteArray file = QFile::encodeName(databaseFile(directory)) + ending;
        if (::access(file.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
            return qt_error_string(errno);
    }
    return std::nullopt;
}

QString checkedForWriting(const QString& directory) {
    if (const OptionalText refusal = refusalToWrite(directory))
        fail(*refusal);
    return directory;
}

// Also what the file's permissions do not show: a read-only mount seen by root, or a file made by a newer SQLite. A
// database that is merely busy can still be written later.
OptionalText refusalToWrite(const Sqlite::Connection& db) {
    if (sqlite3_exec(db.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        return std::nullopt;
    }
    const int code = sqlite3_errcode(db.handle()) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED ? std::nullopt : std::optional(db.errorMessage());
}

bool isLinkOrFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Through a link SQLite would write wherever it leads, for anyone who can read there.
void makePrivate(const QString& file) {
    if (!Paths::makePrivateFile(file))
        fail(errno == ELOOP ? u"%1 is a link"_s.arg(file) : qt_error_string(errno));
}

void keepJournal(const Sqlite::Connection& db) {
    int stay = 1;
    sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_PERSIST_WAL, &stay);
}

// SQLite would wait in the open of a FIFO for a writer that never comes, and fail at every write on a folder or a
// device. Only looked at, never opened: a link is the next check's to refuse, where the store is made.
void refuseWhatIsNoFile(const QString& directory) {
    for (const char* ending : {"", "-wal", "-shm", "-journal"}) {
        const QByteArray file = QFile::encodeName(databaseFile(directory)) + ending;
        struct stat status{};
        if (::lstat(file.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
            fail(u"%1 is not a file"_s.arg(QFile::decodeName(file)));
    }
}

Sqlite::Connection connect(const QString& directory, Mode mode) {
    refuseWhatIsNoFile(directory);
    if (mode == Mode::create) {
        if (const OptionalText refusal = Paths::makeDataFolder(directory))
            fail(*refusal);
        // SQLite would make it readable by everyone. Journal files that it makes take this file's mode.
        const QString file = databaseFile(directory);
        makePrivate(file);
        for (const QString& journal : {file + u"-wal"_s, file + u"-shm"_s, file + u"-journal"_s}) {
            if (isLinkOrFile(journal))
                makePrivate(journal);
        }
    }
    Sqlite::Connection db(databaseFile(directory), mode);
    if (!db.isOpen())
        fail(db.errorMessage());
    db.setBusyTimeout(busyTimeoutMilliseconds);
    return db;
}

// What this connection changes is noted, so that it can be brought to another file. Only row ids and keys are noted,
// and only in memory.
constexpr auto changeNotes = R"(
CREATE TEMP TABLE IF NOT EXISTS moved_spans(id INTEGER PRIMARY KEY);
CREATE TEMP TABLE IF NOT EXISTS moved_input(minute INTEGER PRIMARY KEY, keys INTEGER, clicks INTEGER, scrolls INTEGER);
CREATE TEMP TABLE IF NOT EXISTS moved_meta(k TEXT PRIMARY KEY);
CREATE TEMP TABLE IF NOT EXISTS moved_days(day TEXT PRIMARY KEY);
CREATE TEMP TRIGGER IF NOT EXISTS span_added AFTER INSERT ON main.spans WHEN NEW.device IS NULL
    BEGIN INSERT INTO moved_spans VALUES(NEW.id) ON CONFLICT DO NOTHING; END;
CREATE TEMP TRIGGER IF NOT EXISTS span_changed AFTER UPDATE ON main.spans WHEN NEW.device IS NULL
    BEGIN INSERT INTO moved_spans VALUES(NEW.id) ON CONFLICT DO NOTHING; END;
CREATE TEMP TRIGGER IF NOT EXISTS input_added AFTER INSERT ON main.input_minutes
    BEGIN INSERT INTO moved_input VALUES(NEW.minute, NEW.keys, NEW.clicks, NEW.scrolls) ON CONFLICT(minute) DO UPDATE
    SET keys=keys+excluded.keys, clicks=clicks+excluded.clicks, scrolls=scrolls+excluded.scrolls; END;
CREATE TEMP TRIGGER IF NOT EXISTS input_changed AFTER UPDATE ON main.input_minutes
    BEGIN INSERT INTO moved_input VALUES(NEW.minute, NEW.keys-OLD.keys, NEW.clicks-OLD.clicks, NEW.scrolls-OLD.scrolls)
    ON CONFLICT(minute) DO UPDATE
    SET keys=keys+excluded.keys, clicks=clicks+excluded.clicks, scrolls=scrolls+excluded.scrolls; END;
CREATE TEMP TRIGGER IF NOT EXISTS meta_added AFTER INSERT ON main.meta
    BEGIN INSERT INTO moved_meta VALUES(NEW.k) ON CONFLICT DO NOTHING; END;
CREATE TEMP TRIGGER IF NOT EXISTS meta_changed AFTER UPDATE ON main.meta
    BEGIN INSERT INTO moved_meta VALUES(NEW.k) ON CONFLICT DO NOTHING; END;
CREATE TEMP TRIGGER IF NOT EXISTS day_added AFTER INSERT ON main.body_days
    BEGIN INSERT INTO moved_days VALUES(NEW.day) ON CONFLICT DO NOTHING; END;
CREATE TEMP TRIGGER IF NOT EXISTS day_changed AFTER UPDATE ON main.body_days
    BEGIN INSERT INTO moved_days VALUES(NEW.day) ON CONFLICT DO NOTHING; END;
)";

constexpr auto forgetChanges = "DELETE FROM temp.moved_spans; DELETE FROM temp.moved_input; "
                               "DELETE FROM temp.moved_meta; DELETE FROM temp.moved_days;";

using Rows = std::vector<std::vector<Sqlite::Value>>;

Rows rowsOf(Sqlite::Statement& statement, int columns) {
    Rows rows;
    while (statement.next()) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column)
            row.push_back(statement.value(column));
    }
    return rows;
}

// A statement may leave out the last columns of the row.
Sqlite::Statement& bindRow(Sqlite::Statement& statement, const std::vector<Sqlite::Value>& row) {
    statement.bind();
    for (int column = 0; column < std::min(int(row.size()), statement.parameterCount()); ++column)
        statement.bindAt(column + 1, row[std::size_t(column)]);
    return statement;
}

constexpr int spanColumns = 9;
constexpr int dayColumns = 10;

} // namespace

// What a connection wrote since its file was last seen to be its own.
struct Store::Written {
    Rows spans; // id, start, end, kind, bundle_id, app, title, url, domain
    Rows input; // each minute with what was added to it
    Rows meta;
    Rows days;
};

namespace {

using Written = Store::Written;

OptionalText textOf(const Sqlite::Value& value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value.handle()));
    return text ? OptionalText(QString::fromUtf8(text)) : std::nullopt;
}

// As the file's rules would have recorded it, if that is otherwise. Only the texts matter here.
std::optional<Span> ruled(const std::vector<Sqlite::Value>& row, const TrackingRules& rules) {
    Span span{.bundleID = textOf(row[4]),
              .app = textOf(row[5]),
              .title = textOf(row[6]),
              .url = textOf(row[7]),
              .domain = textOf(row[8])};
    return rules.redact(span) ? std::optional(span) : std::nullopt;
}

Written writtenSince(const Sqlite::Connection& db, const std::vector<Store::SpanID>& ids, bool notesChanges) {
    Written written;
    const std::string noted = notesChanges ? "id IN (SELECT id FROM temp.moved_spans) OR " : "";
    auto spans = db.prepare("SELECT id, start, end, kind, bundle_id, app, title, url, domain FROM main.spans "
                            "WHERE device IS NULL AND (" +
                            noted + "id IN (" + Sqlite::placeholders(qsizetype(ids.size())) + ")) ORDER BY id");
    spans.bind();
    for (std::size_t index = 0; index < ids.size(); ++index)
        spans.bindAt(int(index) + 1, ids[index]);
    written.spans = rowsOf(spans, spanColumns);
    if (!notesChanges)
        return written;
    auto input = db.prepare("SELECT minute, keys, clicks, scrolls FROM temp.moved_input");
    written.input = rowsOf(input, 4);
    auto meta = db.prepare("SELECT k, v FROM main.meta WHERE k IN (SELECT k FROM temp.moved_meta)");
    written.meta = rowsOf(meta, 2);
    auto days = db.prepare("SELECT day, sleep_start, sleep_end, asleep, stages, hrv, rhr, source, updated, activity "
                           "FROM main.body_days WHERE day IN (SELECT day FROM temp.moved_days)");
    written.days = rowsOf(days, dayColumns);
    return written;
}

// A span that the file has already, as a restored backup may, is continued rather than repeated. Each keeps its id
// where the file has no other span under it. What the file's rules would not have kept is not kept.
QHash<Store::SpanID, Store::SpanID> bringAlong(const Sqlite::Connection& db, const Written& written,
                                               const TrackingRules& rules) {
    QHash<Store::SpanID, Store::SpanID> ids;
    const bool done = db.transaction([&] {
        ids.clear();
        auto redact = db.prepare("UPDATE spans SET bundle_id=?, app=?, title=?, url=?, domain=? WHERE id=?");
        auto extend = db.prepare("UPDATE spans SET end=MAX(end, ?3) WHERE id=?1 AND start=?2 AND device IS NULL");
        auto same = db.prepare("SELECT id FROM spans WHERE start=?2 AND kind IS ?4 AND bundle_id IS ?5 AND title IS ?7 "
                               "AND url IS ?8 AND domain IS ?9 AND device IS NULL LIMIT 1");
        auto extendSame = db.prepare("UPDATE spans SET end=MAX(end, ?2) WHERE id=?1");
        auto insert = db.prepare(
            "INSERT INTO spans(id, start, end, kind, bundle_id, app, title, url, domain) VALUES("
            "(SELECT CASE WHEN EXISTS(SELECT 1 FROM spans WHERE id=?1) THEN NULL ELSE ?1 END), ?2, ?3, ?4, ?5, ?6, ?7, "
            "?8, ?9)");
        for (const auto& span : written.spans) {
            const Store::SpanID id = sqlite3_value_int64(span[0].handle());
            if (!bindRow(extend, span).run())
                return false;
            if (db.changes() > 0) {
                ids.insert(id, id);
            } else if (bindRow(same, span).next()) {
                const Store::SpanID found = same.integer(0);
                if (!extendSame.bind(found, sqlite3_value_double(span[2].handle())).run())
                    return false;
                ids.insert(id, found);
            } else if (!same.failed() && bindRow(insert, span).run()) {
                ids.insert(id, db.lastInsertedID());
            } else {
                return false;
            }
            if (const auto kept = ruled(span, rules);
                kept &&
                !redact.bind(kept->bundleID, kept->app, kept->title, kept->url, kept->domain, ids.value(id)).run())
                return false;
        }
        const auto all = [&](std::string_view sql, const Rows& rows) {
            auto statement = db.prepare(sql);
            return std::ranges::all_of(rows, [&](const auto& row) { return bindRow(statement, row).run(); });
        };
        return all("INSERT INTO input_minutes(minute,keys,clicks,scrolls) VALUES(?,?,?,?) ON CONFLICT(minute) DO "
                   "UPDATE SET keys=keys+excluded.keys, clicks=clicks+excluded.clicks, "
                   "scrolls=scrolls+excluded.scrolls",
                   written.input) &&
               all("INSERT INTO meta(k,v) VALUES(?,?) ON CONFLICT(k) DO UPDATE SET v=excluded.v", written.meta) &&
               all("INSERT OR REPLACE INTO body_days(day, sleep_start, sleep_end, asleep, stages, hrv, rhr, source, "
                   "updated, activity) VALUES(?,?,?,?,?,?,?,?,?,?)",
                   written.days);
    });
    return done ? ids : QHash<Store::SpanID, Store::SpanID>();
}

} // namespace

Store::Impatient::Impatient(Store& store) : m_store(store) { m_store.m_db.setBusyTimeout(0); }

Store::Impatient::~Impatient() { m_store.m_db.setBusyTimeout(busyTimeoutMilliseconds); }

Store::Store(const QString& directory, Mode mode) : m_directory(directory), m_db(connect(directory, mode)) {}

Store::Store() : Store(checkedForWriting(Paths::storeFolder())) {
    // The journal's files stay, emptied: on a full disk or in a read-only folder the next launch could not make them.
    m_keepsJournal = true;
    keepJournal(m_db);
}

Store::Store(const QString& directory) : Store(directory, Mode::create) { prepareForWriting(); }

void Store::prepareForWriting() {
    if (const OptionalText refusal = refusalToWrite(m_db))
        fail(*refusal);
    m_file = fileAt(fileURL());
    if (const OptionalText reason = Schema::prepare(m_db))
        fail(*reason);
    // A write every five seconds must not wake the disk each time. With a write-ahead journal a power cut then costs
    // the last moments, never the file. Freed pages are left to scrub(). Should this fail, SQLite's defaults are only
    // slower.
    std::ignore = m_db.exec("PRAGMA synchronous=NORMAL; PRAGMA secure_delete=FAST; PRAGMA journal_size_limit=8388608;");
}

Store Store::reading(const QString& directory) {
    Store store(directory, Mode::existing);
    // The file is opened read-only already; this only says so a second time.
    std::ignore = store.m_db.exec("PRAGMA query_only=1;");
    return store;
}

QString Store::fileURL() const { return databaseFile(m_directory); }

OptionalText Store::meta(const QString& key) const {
    auto row = m_db.query("SELECT v FROM meta WHERE k=?", key);
    return row.next() ? row.optionalText(0) : std::nullopt;
}

bool Store::setMeta(const QString& key, const QString& value) {
    return m_db.run("INSERT INTO meta(k,v) VALUES(?,?) ON CONFLICT(k) DO UPDATE SET v=excluded.v", key, value);
}

std::optional<Store::FileID> Store::fileAt(const QString& path) {
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return FileID{quint64(status.st_dev), quint64(status.st_ino)};
}

void Store::noteChanges() {
    if (!m_notesChanges)
        m_notesChanges = m_db.exec(changeNotes);
    else if (!std::exchange(m_keepsNotes, false))
        m_notesChanges = m_db.exec(forgetChanges);
    if (!m_journal)
        m_journal = fileAt(fileURL() + u"-wal"_s);
    if (!m_journalIndex)
        m_journalIndex = fileAt(fileURL() + u"-shm"_s);
}

// What the journal holds belongs to the file this connection leaves, and goes there. Closing then deletes nothing by
// name: a journal of that name may now be the new file's.
void Store::leaveFile() {
    m_extendSpan.reset();
    if (m_db.isOpen()) {
        // Should it fail, only the file left behind loses: what was written since the last sample is carried over.
        std::ignore = m_db.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        keepJournal(m_db);
        m_db.close();
    }
    // A connection to the new file would take these for its own, and apply the old file's pages to it.
    for (auto [ending, id] : {std::pair(u"-wal"_s, m_journal), std::pair(u"-shm"_s, m_journalIndex)}) {
        if (id && fileAt(fileURL() + ending) == id)
            QFile::remove(fileURL() + ending);
    }
    m_journal.reset();
    m_journalIndex.reset();
    m_notesChanges = false;
    m_keepsNotes = false;
}

std::optional<QHash<Store::SpanID, Store::SpanID>> Store::followFile(const std::vector<SpanID>& ids) {
    if (const auto file = fileAt(fileURL()); file && file == m_file) {
        if (m_db.isOpen())
            noteChanges();
        return {};
    }
    // After a failed move the connection is closed, and what it carries waits with the spans that `ids` names.
    if (m_db.isOpen()) {
        m_carried = std::make_shared<const Written>(writtenSince(m_db, ids, m_notesChanges));
        leaveFile();
    }
    try {
        reopen();
    } catch (const StoreError& error) {
        m_db.close();
        // So that the next call tries again, also once the same file can be written.
        m_file.reset();
        if (!m_unwritable) {
            m_unwritable = error.description();
            emit NotificationCenter::shared().VelmoraStoreUnwritable(*m_unwritable);
        }
        return {};
    }
    m_unwritable.reset();
    // What is brought along is noted too: the file may be replaced again before the next sample.
    noteChanges();
    m_keepsNotes = true;
    const auto carried = std::exchange(m_carried, nullptr);
    const Written nothing;
    return bringAlong(m_db, carried ? *carried : nothing, TrackingRules::load(*this));
}

void Store::reopen() {
    if (const OptionalText refusal = refusalToWrite(m_directory))
        fail(*refusal);
    m_db = connect(m_directory, Mode::create);
    prepareForWriting();
    if (m_keepsJournal)
        keepJournal(m_db);
}

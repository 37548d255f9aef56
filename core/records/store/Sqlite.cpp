#include "core/records/store/Sqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <sqlite3.h>

namespace Sqlite {
namespace {

Q_LOGGING_CATEGORY(storeLog, "velmora.store")

void logFailure(sqlite3* db) {
    if (sqlite3_errcode(db) != SQLITE_INTERRUPT)
        qCWarning(storeLog, "Tessary sqlite: %s", sqlite3_errmsg(db));
}

// SQLite counts its memory under one lock, for which all threads that read would queue.
void stopCountingMemory() { [[maybe_unused]] static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

} // namespace

void Value::Free::operator()(sqlite3_value* handle) const { sqlite3_value_free(handle); }

void Statement::Finalize::operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }

void Statement::rewind() {
    sqlite3_reset(m_handle.get());
    m_failed = false;
}

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(m_handle.get()); }

void Statement::bindAt(int index, double value) {
    m_failed |= failed() || sqlite3_bind_double(m_handle.get(), index, value) != SQLITE_OK;
}

void Statement::bindAt(int index, qint64 value) {
    m_failed |= failed() || sqlite3_bind_int64(m_handle.get(), index, value) != SQLITE_OK;
}

void Statement::bindAt(int index, const QString& value) {
    m_failed |= failed() ||
                sqlite3_bind_text(m_handle.get(), index, value.toUtf8().constData(), -1, SQLITE_TRANSIENT) != SQLITE_OK;
}

void Statement::bindAt(int index, std::nullopt_t) {
    m_failed |= failed() || sqlite3_bind_null(m_handle.get(), index) != SQLITE_OK;
}

void Statement::bindAt(int index, const Value& value) {
    m_failed |= failed() || !value.handle() || sqlite3_bind_value(m_handle.get(), index, value.handle()) != SQLITE_OK;
}

bool Statement::next() {
    if (failed())
        return false;
    const int result = sqlite3_step(m_handle.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        logFailure(sqlite3_db_handle(m_handle.get()));
        // A statement that met a lock stays active otherwise, and would keep a transaction from ending.
        sqlite3_reset(m_handle.get());
        m_failed = true;
    }
    return result == SQLITE_ROW;
}

bool Statement::run() {
    while (next()) {
    }
    return !failed();
}

bool Statement::isNull(int column) const { return sqlite3_column_type(m_handle.get(), column) == SQLITE_NULL; }

double Statement::number(int column) const { return sqlite3_column_double(m_handle.get(), column); }

qint64 Statement::integer(int column) const { return sqlite3_column_int64(m_handle.get(), column); }

QString Statement::text(int column) const { return optionalText(column).value_or(QString()); }

QByteArray Statement::blob(int column) const {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_handle.get(), column));
    return {data, sqlite3_column_bytes(m_handle.get(), column)};
}

Value Statement::value(int column) const {
    return Value(sqlite3_value_dup(sqlite3_column_value(m_handle.get(), column)));
}

std::optional<double> Statement::optionalNumber(int column) const {
    return isNull(column) ? std::nullopt : std::optional(number(column));
}

OptionalText Statement::optionalText(int column) const {
    const auto utf8 = bytes(column);
    return utf8 ? OptionalText(QString::fromUtf8(utf8->data(), qsizetype(utf8->size()))) : std::nullopt;
}

std::optional<std::string_view> Statement::bytes(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_handle.get(), column));
    return text ? std::optional<std::string_view>(text) : std::nullopt;
}

void Connection::Close::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

Connection::Connection(const QString& path, Mode mode) {
    stopCountingMemory();

    // Absolute, so that a folder named "file:…" is not taken for a URI. SQLite refuses a link anywhere on the way to a
    // file that it must not follow, and a folder on the way may well be one.
    const QFileInfo info(path);
    const QString folder = info.absoluteDir().canonicalPath();
    const QString file = folder.isEmpty() ? info.absoluteFilePath() : folder + u'/' + info.fileName();
    QByteArray name = QFile::encodeName(file);
    // A file of ours that is a link could lead anywhere, and SQLite would write there.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (mode == Mode::create ? SQLITE_OPEN_CREATE : 0);
    if (mode == Mode::immutable) {
        name = "file:" + name.toPercentEncoding("/") + "?immutable=1";
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }

    // One thread at a time uses a connection, and a lock taken for every column would double the cost of a read.
    sqlite3* handle = nullptr;
    m_open = sqlite3_open_v2(name.constData(), &handle, flags | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK;
    m_handle.reset(handle);
}

void Connection::close() {
    m_handle.reset();
    m_open = false;
}

QString Connection::errorMessage() const { return QString::fromUtf8(sqlite3_errmsg(handle())); }

Statement Connection::prepare(std::string_view sql) const {
    sqlite3_stmt* statement = nullptr;
    if (m_open && sqlite3_prepare_v2(handle(), sql.data(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        qCWarning(storeLog, "Tessary sqlite prepare: %s", sqlite3_errmsg(handle()));
    return Statement(statement);
}

bool Connection::exec(const char* sql) const {
    if (!m_open)
        return false;
    if (sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    logFailure(handle());
    return false;
}

bool Connection::transaction(const std::function<bool()>& work) const {
    // The outermost one takes the write lock at once: one that read first could be refused it without any wait.
    const bool nested = inTransaction();
    if (!exec(nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE"))
        return false;

    auto undo = qScopeGuard([&] {
        // On a full disk SQLite may have rolled back by itself.
        // A rollback that fails has been logged, and nothing here could do better.
        if (inTransaction())
            std::ignore = exec(nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK");
    });
    if (!work() || !exec(nested ? "RELEASE nested" : "COMMIT"))
        return false;
    undo.dismiss();
    return true;
}

bool Connection::inTransaction() const { return m_open && sqlite3_get_autocommit(handle()) == 0; }

qint64 Connection::lastInsertedID() const { return sqlite3_last_insert_rowid(handle()); }

qint64 Connection::changes() const { return sqlite3_changes64(handle()); }

void Connection::setBusyTimeout(int milliseconds) const {
    if (m_open)
        sqlite3_busy_timeout(handle(), milliseconds);
}

void Connection::abortWhen(const std::atomic<bool>& flag) const {
    constexpr int instructionsBetweenLooks = 10'000;
    const auto isSet = [](void* context) { return int(static_cast<const std::atomic<bool>*>(context)->load()); };
    if (m_open)
        sqlite3_progress_handler(handle(), instructionsBetweenLooks, isSet, const_cast<std::atomic<bool>*>(&flag));
}

std::string placeholders(qsizetype count) {
    std::string marks;
    for (qsizetype index = 0; index < count; ++index)
        marks += index == 0 ? "?" : ",?";
    return marks;
}

} // namespace Sqlite

#include "core/importers/ForeignDatabase.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

// Honest files stay more than ten times below these.
constexpr qint64 freeSteps = 10'000'000;
constexpr qint64 stepsPerFileByte = 20;
constexpr qint64 freeBytes = qint64{64} << 20;
constexpr qint64 bytesPerFileByte = 64;
constexpr int longestValue = 16 << 20;

// About what a row takes up in memory beside its texts.
constexpr qint64 bytesPerRow = 200;
constexpr int stepsPerCheck = 10'000;

int spendSteps(void* stepsLeft) { return (*static_cast<qint64*>(stepsLeft) -= stepsPerCheck) < 0 ? 1 : 0; }

} // namespace

QByteArray ForeignDatabase::Row::blob(int column) {
    QByteArray blob = m_statement.blob(column);
    m_bytesRead += blob.size();
    return blob;
}

OptionalText ForeignDatabase::Row::text(int column) {
    OptionalText text;
    m_texts.assign(text, m_statement.bytes(column));
    m_bytesRead += text ? text->size() : 0;
    return text;
}

OptionalText ForeignDatabase::Row::webAddress(int column) {
    const std::string_view bytes = m_statement.bytes(column).value_or("");
    if (bytes.starts_with("http"))
        return text(column);
    m_bytesRead += std::ssize(bytes);
    return std::nullopt;
}

ForeignDatabase::ForeignDatabase(const QString& path, Sqlite::Connection::Mode mode) {
    // Opening a pipe would wait for ever.
    const QFileInfo file(path);
    if (!file.isFile() || !m_db.emplace(path, mode).isOpen())
        return;

    const qint64 size = file.size() + QFileInfo(path + u"-wal"_s).size();
    m_maxBytes = freeBytes + bytesPerFileByte * size;
    m_stepsLeft = freeSteps + stepsPerFileByte * size;

    sqlite3* handle = m_db->handle();
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_drop_modules(handle, nullptr);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, longestValue);
    sqlite3_progress_handler(handle, stepsPerCheck, spendSteps, &m_stepsLeft);
}

ForeignDatabase::Reading ForeignDatabase::forEachRow(std::string_view sql, std::optional<Seconds> bound,
                                                     const std::function<void(Row&)>& visit) {
    if (!m_db || !m_db->isOpen())
        return Reading::refused;
    Row row(bound ? m_db->query(sql, *bound) : m_db->prepare(sql));
    if (!row.m_statement)
        return Reading::refused;
    while (row.m_statement.next()) {
        visit(row);
        row.m_bytesRead += bytesPerRow;
        if (row.m_bytesRead > m_maxBytes)
            return Reading::refused;
    }
    if (!row.m_statement.failed())
        return Reading::complete;
    // The progress handler interrupts a query that has spent its steps.
    return m_stepsLeft < 0 ? Reading::refused : Reading::brokenOff;
}

#pragma once

#include "core/records/base/Numbers.h"
#include "core/records/store/Sqlite.h"
#include "core/records/store/TextPool.h"

// Another program's SQLite file. Its schema can turn a plain query into endless work or output, so views and virtual
// tables are refused, and a query fails once it has cost far more than a file of that size can honestly hold.
class ForeignDatabase {
public:
    // The current row of a query. Columns count from 0.
    class Row {
    public:
        double number(int column) const { return m_statement.number(column); }
        QByteArray blob(int column);
        // Equal texts share their memory.
        OptionalText text(int column);
        // The same, if it begins with "http".
        OptionalText webAddress(int column);

    private:
        friend class ForeignDatabase;

        explicit Row(Sqlite::Statement statement) : m_statement(std::move(statement)) {}

        Sqlite::Statement m_statement;
        TextPool m_texts;
        qint64 m_bytesRead = 0;
    };

    ForeignDatabase(const QString& path, Sqlite::Connection::Mode mode);
    Q_DISABLE_COPY_MOVE(ForeignDatabase)

    enum class Reading {
        complete,
        // A row could not be read, as in a damaged file; those before it were visited.
        brokenOff,
        // Nothing could be asked, or the query cost more than the file can honestly hold.
        refused,
    };

    // `bound` is the query's parameter, if it has one.
    Reading forEachRow(std::string_view sql, std::optional<Seconds> bound, const std::function<void(Row&)>& visit);

private:
    qint64 m_maxBytes = 0;
    qint64 m_stepsLeft = 0;
    std::optional<Sqlite::Connection> m_db;
};

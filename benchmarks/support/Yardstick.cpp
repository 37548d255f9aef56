#include "benchmarks/support/Yardstick.h"

#include "benchmarks/support/Measures.h"

#include <sqlite3.h>

qint64 Yardstick::bareRead(const Store& store, Seconds from, Seconds to) {
    constexpr auto sql = "SELECT start, end, kind, bundle_id, app, title, url, domain, device FROM spans "
                         "WHERE start >= ? AND start < ? ORDER BY start";
    constexpr int numberColumns = 2;
    constexpr int columns = 9;

    // Not through our own wrapper, whose cost belongs to what is measured.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(store.connection().handle(), sql, -1, &statement, nullptr);
    sqlite3_bind_double(statement, 1, from);
    sqlite3_bind_double(statement, 2, to);
    qint64 rows = 0;
    for (; sqlite3_step(statement) == SQLITE_ROW; ++rows) {
        for (int column = 0; column < numberColumns; ++column)
            sqlite3_column_double(statement, column);
        for (int column = numberColumns; column < columns; ++column)
            sqlite3_column_text(statement, column);
    }
    sqlite3_finalize(statement);
    return rows;
}

void Yardstick::measure(benchmark::State& state, const QString& folder, Seconds from, Seconds to,
                        const std::function<void(const Store&)>& work) {
    // The least of each, because whatever else the machine does can only add to a time.
    double bare = std::numeric_limits<double>::infinity();
    double spent = bare;
    qint64 rows = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        bare = std::min(bare, processorMilliseconds([&] { rows = bareRead(Store::reading(folder), from, to); }));
        spent = std::min(spent, processorMilliseconds([&] { work(Store::reading(folder)); }));
    }
    if (rows == 0)
        return state.SkipWithError("The window holds no spans");
    state.counters["ms"] = spent;
    state.counters["bare_ms"] = bare;
}

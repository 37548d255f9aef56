#include "benchmarks/support/Yardstick.h"

#include <sqlite3.h>

#include <ctime>

namespace {

template <class Work>
Seconds processorTime(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace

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
    Seconds bare = 0;
    Seconds spent = 0;
    qint64 rows = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        bare += processorTime([&] { rows += bareRead(Store::reading(folder), from, to); });
        state.ResumeTiming();
        spent += processorTime([&] { work(Store::reading(folder)); });
    }
    if (rows == 0)
        return state.SkipWithError("The window holds no spans");
    state.counters["bare_reads"] = spent / bare;
    state.counters["bare_ns"] = bare / static_cast<double>(rows) * 1e9;
}

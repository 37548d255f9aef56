#pragma once

#include "core/records/store/Store.h"

#include <benchmark/benchmark.h>

// What SQLite alone needs to hand over a period's spans. Measured against it, a figure means the same on any machine.
namespace Yardstick {

// Fetches every column of the spans that start in the window and keeps nothing. Gives the number of rows.
qint64 bareRead(const Store& store, Seconds from, Seconds to);

// Times `work` on a new read-only connection, as a background load has one, taking turns with a bare read of the
// window. The counters "ms" and "bare_ms" are their processor times.
void measure(benchmark::State& state, const QString& folder, Seconds from, Seconds to,
             const std::function<void(const Store&)>& work);

} // namespace Yardstick

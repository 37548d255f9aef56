#pragma once

#include "core/records/store/Store.h"
#include "tests/support/FakeClock.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Stores of generated records that all end at the same moment, in the calendar berlin(). Each is made once and kept
// beside the program until the generator changes.
namespace StoredYears {

// The late afternoon of a year's last day, a Wednesday.
inline Seconds now() { return berlinTime(2025, 12, 31, 17); }
// The start of the day that many days before now().
inline Seconds dayStart(int back = 0) { return berlin().addDays(berlinTime(2025, 12, 31), -back); }

// For Store::reading(). Whatever writes needs a Copy.
QString folder(int years);
inline QString folder(const benchmark::State& state) { return folder(static_cast<int>(state.range())); }

// `BENCHMARK(name)->Apply(StoredYears::oneAndFive)` runs on one year and on five; `state.range()` says which.
void oneAndFive(benchmark::internal::Benchmark* benchmark);

// A store that may be written to, gone at the end of the scope: `Store store(copy.path())`.
class Copy : public QTemporaryDir {
public:
    explicit Copy(int years);
    explicit Copy(const benchmark::State& state) : Copy(static_cast<int>(state.range())) {}
};

} // namespace StoredYears

#include "Tessary/importing/EarlierHistory.h"
#include "core/importers/usage/History.h"
#include "tests/support/TemporaryStore.h"
#include "tests/support/imports/ForeignHome.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Seconds firstMoment = 1'600'000'000;
constexpr Seconds lastMoment = 1'700'000'000;

// Half of the records are changes of the front application, and half are pauses and returns between them.
void writeStreams(const ForeignHome& home, int records) {
    constexpr int perSegment = 2000;
    Seconds t = firstMoment;
    for (int file = 0; file < records / perSegment / 2; ++file) {
        QByteArrayList front;
        QByteArrayList use;
        for (int i = 0; i < perSegment; ++i, t += 30) {
            front.append(StreamBytes::focus(t, "com.example.application" + QByteArray::number(i * 7 % 40)));
            use.append(StreamBytes::usage(t + 20, i % 4 != 0));
        }
        home.write(ForeignHome::localFocus + QString::number(file), StreamBytes::segment(front));
        home.write(ForeignHome::localUsage + QString::number(file), StreamBytes::segment(use));
    }
}

// No row continues the one before it, and every third is a web page.
std::vector<Span> timingRows(int count) {
    std::vector<Span> rows;
    for (int i = 0; i < count; ++i) {
        const int page = i * 31 % 50'000;
        const bool isWeb = i % 3 == 0;
        rows.push_back({.start = firstMoment + i * 60,
                        .end = firstMoment + i * 60 + 50,
                        .bundleID = isWeb ? u"com.google.Chrome"_s : u"com.example.application%1"_s.arg(i % 40),
                        .app = u"Application"_s,
                        .title = u"Quarterly planning notes, draft %1"_s.arg(page),
                        .url = isWeb ? u"https://www.site%1.example/articles/%2?ref=home"_s.arg(page % 900).arg(page)
                                     : u"/home/someone/Documents/%1.txt"_s.arg(page)});
    }
    return rows;
}

void millionStreamRecordsToSpans(benchmark::State& state) {
    const ForeignHome home;
    writeStreams(home, 1'000'000);
    for (auto _ : state)
        state.counters["spans"] = static_cast<double>(History::spans(Biome::readEvents(), lastMoment).size());
}
BENCHMARK(millionStreamRecordsToSpans);

// From the tracker's file to the committed store.
void halfMillionTimingRowsImported(benchmark::State& state) {
    const ForeignHome home;
    home.writeTiming(timingRows(500'000));
    for (auto _ : state) {
        TemporaryStore store;
        if (EarlierHistory::importTiming(store, lastMoment).outcome != EarlierHistory::Result::Outcome::imported)
            state.SkipWithError("nothing was imported");
    }
}
BENCHMARK(halfMillionTimingRowsImported);

} // namespace

#include "Tessary/settings/data/CsvExport.h"
#include "benchmarks/support/StoredYears.h"

#include <QFile>

#include <malloc.h>

namespace {

double statusMegabytes(const QByteArray& field) {
    QFile status(u"/proc/self/status"_s);
    const QByteArray text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return std::atof(text.mid(text.indexOf(field) + field.size()).constData()) / 1024;
}

// Gives back what earlier benchmarks freed, and makes the peak start from what is resident now.
void resetPeakMemory() {
    malloc_trim(0);
    QFile control(u"/proc/self/clear_refs"_s);
    if (control.open(QIODevice::WriteOnly))
        control.write("5");
}

// A year is to stay under 3 s and 50 MB.
void exportAsCsv(benchmark::State& state) {
    const QString folder = StoredYears::folder(static_cast<int>(state.range()));
    const QTemporaryDir target;
    const QString path = target.filePath(u"all.csv"_s);
    resetPeakMemory();
    const double before = statusMegabytes("VmRSS:");
    for (auto _ : state) {
        const CsvExport::Result result = CsvExport::write(folder, path, StoredYears::now(), berlin(), false);
        if (result.error)
            return state.SkipWithError(qPrintable(*result.error));
        state.counters["records"] = static_cast<double>(result.records);
    }
    state.counters["extra_MB"] = statusMegabytes("VmHWM:") - before;
    state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / (1 << 20);
}
BENCHMARK(exportAsCsv)->Apply(StoredYears::oneAndFive)->Unit(benchmark::kMillisecond);

} // namespace

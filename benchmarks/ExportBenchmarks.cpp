#include "Tessary/settings/data/CsvExport.h"
#include "benchmarks/support/Measures.h"
#include "benchmarks/support/StoredYears.h"

#include <QFile>

#include <malloc.h>

namespace {

// Gives back what earlier benchmarks freed, and makes the peak start from what is resident now.
void resetPeakMemory() {
    malloc_trim(0);
    QFile control(u"/proc/self/clear_refs"_s);
    if (control.open(QIODevice::WriteOnly))
        control.write("5");
}

void exportAsCsv(benchmark::State& state) {
    const QString folder = StoredYears::folder(state);
    const QTemporaryDir target;
    const QString path = target.filePath(u"all.csv"_s);
    resetPeakMemory();
    const double before = memoryMegabytes("VmRSS");
    for (auto _ : state) {
        const CsvExport::Result result = CsvExport::write(folder, path, StoredYears::now(), berlin(), false);
        if (result.error)
            return state.SkipWithError(qPrintable(*result.error));
        state.counters["records"] = static_cast<double>(result.records);
    }
    state.counters["extra_MB"] = memoryMegabytes("VmHWM") - before;
    state.counters["file_MB"] = static_cast<double>(QFile(path).size()) / (1 << 20);
}
BENCHMARK(exportAsCsv)->Apply(StoredYears::oneAndFive)->Iterations(1);

} // namespace

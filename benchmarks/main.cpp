#include "platform/process/Process.h"
#include "tests/support/Sandbox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    Process::limitHeaps();
    const Sandbox sandbox;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

// What every save pays for its checks: a file written whole through the
// checked writer (a design of 4 KB, a PDF of 1 MB), beside the check alone
// that refuses to write over a data file in use, which each save makes
// before it writes.

#include "platform/atomic_file.h"
#include "platform/database_hold.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_WriteWholeFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("design.dgn"));
    const QByteArray bytes(qsizetype(state.range(0)), 'x');
    for (auto _ : state) {
        if (!platform::WriteWholeFile(file, bytes).isEmpty())
            state.SkipWithError("not written");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteWholeFile)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_DatabaseHeldCheck(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("design.dgn"));
    platform::WriteWholeFile(file, QByteArray(4096, 'x'));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::DatabaseHeld(file));
}
BENCHMARK(BM_DatabaseHeldCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

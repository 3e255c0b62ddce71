// OpenSaleLines and ClearSaleLines on the real window, over tables that another program has
// filled. Every delete of the clearing is its own write to data.mdb, done before the next
// one starts.

#include "ADODB.h"
#include "BenchWindow.h"
#include "ChildProcess.h"
#include "UnitMain.h"

#include <benchmark/benchmark.h>

namespace {

void Open(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchWindow& window = SharedWindow();
    window.FillSaleLines(rows);
    for (auto _ : state)
        window.form->OpenSaleLines();
    if (window.form->ADOQuery1->RecordCount() != rows || !window.TakeBoxes().isEmpty())
        state.SkipWithError("the query does not hold the table's rows");
}

void Clear(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    BenchWindow& window = SharedWindow();
    for (auto _ : state) {
        window.FillSaleLines(rows);
        const Clock::time_point start = Clock::now();
        window.form->ClearSaleLines();
        state.SetIterationTime(Milliseconds(start, Clock::now()) / 1e3);
        if (!window.form->ADOQuery1->IsEmpty() || !window.TakeBoxes().isEmpty() ||
            OtherCopy(window.DataFile()).Column("SELECT count(*) FROM xiaoshou") != std::vector<QString>{"0"}) {
            state.SkipWithError("the clearing left rows");
            return;
        }
    }
}

BENCHMARK(Open)
    ->Name("OpenSaleLines")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(Clear)
    ->Name("ClearSaleLines")
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

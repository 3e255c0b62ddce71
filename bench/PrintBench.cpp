// The print action on the real window, from the click on the print button to the job
// accepted by the private cupsd, against `lp` handing the same receipt to the same cupsd as
// a text file, each print followed by its lp in the same iteration.
//
// The job is accepted when the printer's submission returns; the action's next step, the
// clearing, begins by closing the sale-line query, and that first close is the mark.

#include "ADODB.h"
#include "BenchWindow.h"
#include "ChildProcess.h"
#include "FlatSpeedButton.h"
#include "PieceWatch.h"
#include "Printers.h"
#include "PrivateCups.h"
#include "UnitMain.h"

#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <optional>

namespace {

using namespace std::chrono_literals;

class ClearingStarts : public TDataSetObserver {
public:
    explicit ClearingStarts(TDataSet* query) : query_(query) { query_->AddObserver(this); }
    ~ClearingStarts() override { query_->RemoveObserver(this); }

    void Arm() { when.reset(); }
    void StateChanged() override
    {
        if (!when && !query_->Active())
            when = Clock::now();
    }

    std::optional<Clock::time_point> when;

private:
    TDataSet* query_;
};

// The receipt of `lines` sale lines as the printer is handed it, from a first print that also
// warms the print path up.
const std::string& ReceiptBytes(BenchWindow& window, int lines)
{
    static std::map<int, std::string> receipts;
    if (receipts.count(lines))
        return receipts[lines];
    std::string& bytes = receipts[lines];
    PieceWatch watch([&bytes](std::string_view piece, int) { bytes += piece; });
    window.FillSaleLines(lines);
    QTest::mouseClick(window.form->FlatSpeedButton2, Qt::LeftButton);
    return bytes;
}

double LpMilliseconds(const std::string& file)
{
    ChildProcess lp({"/usr/bin/lp", "-d", PrivateCups::kQueue, file});
    const ChildProcess::End end = lp.Wait(30s);
    if (end.exitCode != 0)
        throw std::runtime_error("lp failed");
    return Milliseconds(lp.Started(), end.when);
}

void Print(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    PrivateCups& cups = SharedCups();
    BenchWindow& window = SharedWindow();
    QTemporaryDir folder;
    const std::string receipt = folder.filePath("receipt.txt").toStdString();
    std::ofstream(receipt, std::ios::binary) << ReceiptBytes(window, lines);
    const std::size_t jobsBefore = cups.JobIds(PrivateCups::kQueue).size();

    ClearingStarts clearing(window.form->ADOQuery1);
    double lpTotal = 0, handlerTotal = 0;
    for (auto _ : state) {
        window.FillSaleLines(lines);
        clearing.Arm();
        const Clock::time_point click = Clock::now();
        QTest::mouseClick(window.form->FlatSpeedButton2, Qt::LeftButton);
        const Clock::time_point done = Clock::now();
        const QStringList boxes = window.TakeBoxes();
        if (!boxes.isEmpty() || !clearing.when || !window.form->ADOQuery1->IsEmpty()) {
            state.SkipWithError(("the print did not complete: " + boxes.join(" | ")).toStdString().c_str());
            return;
        }
        state.SetIterationTime(Milliseconds(click, *clearing.when) / 1e3);
        handlerTotal += Milliseconds(click, done);
        lpTotal += LpMilliseconds(receipt);
    }
    const std::size_t jobs = cups.JobIds(PrivateCups::kQueue).size() - jobsBefore;
    if (jobs != 2 * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("the private cupsd does not hold a job for every print and every lp");
    state.counters["lp_ms"] = lpTotal / static_cast<double>(state.iterations());
    state.counters["handler_ms"] = handlerTotal / static_cast<double>(state.iterations());
}

BENCHMARK(Print)
    ->Name("Print")
    ->Arg(3)
    ->Arg(30)
    ->Arg(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly();

} // namespace

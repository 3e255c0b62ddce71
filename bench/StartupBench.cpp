// Start-up as whole processes, each started from another working folder with data.mdb beside
// it:
//  - the probe (the program's entry reporting its first paint): from just before the spawn
//    to the window painted with the sale-line query open;
//  - the real program: from just before the spawn to its end, SIGTERM being sent as soon as
//    it handles the signal. It reads the signal only from its message loop, which runs once
//    the window is shown and the query open, so this is start-up plus the end of a session.
// Both report the process's peak resident memory.

#include "ChildProcess.h"
#include "DataFiles.h"

#include <QFile>
#include <benchmark/benchmark.h>

#include <csignal>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

class ProgramFolder {
public:
    ProgramFolder()
    {
        folder_.PlaceProgram(TESSIVO_PROGRAM);
        folder_.PlaceProgram(TESSIVO_STARTUP_PROBE, QStringLiteral("probe"));
        folder_.MakeSaleLines({"five_sale_lines.sql"});
    }
    std::string Program(const char* name) const { return QFile::encodeName(folder_.Path(name)).toStdString(); }
    std::string Elsewhere() const { return QFile::encodeName(elsewhere_.Path(QString())).toStdString(); }

private:
    DataFolder folder_;
    DataFolder elsewhere_;
};

const ProgramFolder& Folder()
{
    static const ProgramFolder folder;
    return folder;
}

void Probe(benchmark::State& state)
{
    long peakKb = 0;
    for (auto _ : state) {
        ChildProcess probe({Folder().Program("probe")}, Folder().Elsewhere());
        std::istringstream line(probe.ReadLine(10s));
        std::string word;
        long long readyNs = 0;
        int queryOpen = 0;
        line >> word >> readyNs >> queryOpen;
        const ChildProcess::End end = probe.Wait(10s);
        if (word != "ready" || !queryOpen || end.exitCode != 0) {
            state.SkipWithError("the probe did not come up with its query open");
            return;
        }
        const Clock::time_point ready{std::chrono::nanoseconds(readyNs)};
        state.SetIterationTime(Milliseconds(probe.Started(), ready) / 1e3);
        peakKb = std::max(peakKb, end.peakResidentKb);
    }
    state.counters["peak_rss_MB"] = peakKb / 1024.0;
}

void Program(benchmark::State& state)
{
    long peakKb = 0;
    for (auto _ : state) {
        ChildProcess program({Folder().Program("tessivo")}, Folder().Elsewhere());
        const auto deadline = Clock::now() + 10s;
        while (!program.Catches(SIGTERM) && Clock::now() < deadline)
            std::this_thread::sleep_for(100us);
        kill(program.Pid(), SIGTERM);
        const ChildProcess::End end = program.Wait(10s);
        if (end.exitCode != 0) {
            state.SkipWithError("the program did not end normally on SIGTERM");
            return;
        }
        state.SetIterationTime(Milliseconds(program.Started(), end.when) / 1e3);
        peakKb = std::max(peakKb, end.peakResidentKb);
    }
    state.counters["peak_rss_MB"] = peakKb / 1024.0;
}

// The median of many starts: the first, with the libraries not yet in the page cache, counts
// for little.
BENCHMARK(Probe)
    ->Name("StartUp/Probe")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly();
BENCHMARK(Program)
    ->Name("StartUp/Program")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly();

} // namespace

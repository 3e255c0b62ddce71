// A print through a real driver: from the click on the print button to the driver's bytes
// whole at the printer's port, against `lp` handing the same PDF (the one the program
// submitted, as the scheduler kept it) to the same queue, each print followed by its lp in
// the same iteration. The queue is made from CUPS's sample Zebra CPCL label driver with a
// 2 x 3 in label as its default, and runs the real filter chain. The program runs as a process
// of its own (the print probe), with that queue as its default printer.

#include "BenchWindow.h"
#include "ChildProcess.h"
#include "DataFiles.h"
#include "PrivateCups.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kQueue = "LABEL";

// The driver's output files at the port, and the moment a new one has appeared whole.
class Port {
public:
    explicit Port(const std::string& cupsFolder) : folder_(fs::path(cupsFolder) / "port") {}

    std::vector<fs::path> Files() const
    {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            if (entry.path().extension() == ".prn")
                files.push_back(entry.path());
        return files;
    }

    // Waits for a file beyond the `before` there were; the moment it was seen and its job.
    std::pair<Clock::time_point, int> WaitForNext(std::size_t before) const
    {
        const auto deadline = Clock::now() + 60s;
        for (;;) {
            std::vector<fs::path> files = Files();
            if (files.size() > before) {
                const Clock::time_point seen = Clock::now();
                int job = 0;
                for (const fs::path& file : files)
                    job = std::max(job, std::stoi(file.stem().string().substr(4)));
                return {seen, job};
            }
            if (Clock::now() > deadline)
                throw std::runtime_error("no driver output at the port");
            std::this_thread::sleep_for(200us);
        }
    }

private:
    fs::path folder_;
};

class ProbeProgram {
public:
    ProbeProgram()
    {
        folder_.PlaceProgram(TESSIVO_PRINT_PROBE);
        folder_.MakeSaleLines();
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PRINTER", kQueue);
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(elsewhere_.Path(QString()));
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(folder_.Path("tessivo"), QStringList());
        if (!process_.waitForStarted(10000))
            throw std::runtime_error("the print probe did not start");
    }
    ~ProbeProgram()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            process_.kill();
    }

    void FillSaleLines(int count)
    {
        OtherCopy other(folder_.Path());
        other.Exec("BEGIN; DELETE FROM xiaoshou");
        for (int row = 0; row < count; ++row)
            other.Exec("INSERT INTO xiaoshou VALUES ('商品" + std::to_string(row) + "', " + std::to_string(1 + row % 9) +
                       ", " + std::to_string(row % 97) + ".5)");
        other.Exec("COMMIT");
    }

    // The moment just before the click; throws when the print showed a box.
    Clock::time_point Print()
    {
        process_.write("print\n");
        process_.waitForBytesWritten(10000);
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(30000))
                throw std::runtime_error("the print probe did not answer");
        const QList<QByteArray> words = process_.readLine().trimmed().split(' ');
        if (words.size() != 3 || words[0] != "printed" || words[2] != "0")
            throw std::runtime_error("the print did not complete");
        return Clock::time_point(std::chrono::nanoseconds(words[1].toLongLong()));
    }

private:
    DataFolder folder_;
    DataFolder elsewhere_;
    QProcess process_;
};

// The label queue, added to the shared private cupsd once.
void AddTheDriverQueue()
{
    static const bool added = [] {
        SharedCups().AddDriverQueue(kQueue, "drv:///sample.drv/zebracpl.ppd", "w144h216");
        return true;
    }();
    (void)added;
}

void PrintThroughDriver(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("receipt.pdf").toStdString();
    try {
        AddTheDriverQueue();
        const Port port(SharedCups().Folder());
        ProbeProgram program;
        // A first print warms the path up and gives the PDF that lp hands on.
        program.FillSaleLines(lines);
        std::size_t before = port.Files().size();
        program.Print();
        const int job = port.WaitForNext(before).second;
        fs::copy_file(SharedCups().SubmittedDocument(job), pdf);

        double lpTotal = 0;
        for (auto _ : state) {
            program.FillSaleLines(lines);
            before = port.Files().size();
            const Clock::time_point click = program.Print();
            state.SetIterationTime(Milliseconds(click, port.WaitForNext(before).first) / 1e3);

            before = port.Files().size();
            ChildProcess lp({"/usr/bin/lp", "-d", kQueue, pdf});
            if (lp.Wait(30s).exitCode != 0)
                throw std::runtime_error("lp failed");
            lpTotal += Milliseconds(lp.Started(), port.WaitForNext(before).first);
        }
        state.counters["lp_ms"] = lpTotal / static_cast<double>(state.iterations());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(PrintThroughDriver)
    ->Name("PrintThroughDriver")
    ->Arg(3)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

} // namespace

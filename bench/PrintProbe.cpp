// The program's entry for the figure of a print through a real driver: the same steps as the
// program's own, then one command a line on standard input. "print" reloads the sale lines
// (another program has just filled them), clicks the print button, and once the click has
// returned answers "printed <click> <boxes>": the moment just before the click (the monotonic
// clock, in nanoseconds) and how many boxes the print showed. Boxes are answered at once.

#include "Application.h"
#include "FlatSpeedButton.h"
#include "BoxStandIn.h"
#include "UnitMain.h"

#include <QSocketNotifier>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

int boxesShown = 0;

class CountedBoxes final : public BoxStandIn {
public:
    int Present(const BoxRequest&) override
    {
        ++boxesShown;
        return 0;
    }
};

void Print()
{
    FormMain->OpenSaleLines();
    boxesShown = 0;
    const auto click = std::chrono::steady_clock::now().time_since_epoch();
    QTest::mouseClick(FormMain->FlatSpeedButton2, Qt::LeftButton);
    std::printf("printed %lld %d\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(click).count()), boxesShown);
    std::fflush(stdout);
}

class Commands : public QObject {
public:
    Commands() : notifier_(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    }

private:
    void Read()
    {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            Application->EndSession();
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1))
            if (pending_.compare(0, end, "print") == 0)
                Print();
    }

    QSocketNotifier notifier_;
    std::string pending_;
};

} // namespace

int main(int argc, char* argv[])
{
    CountedBoxes boxes;
    return RunProgram(argc, argv, [] {
        Application->Initialize();
        Application->CreateForm(FormMain);
        Commands commands;
        Application->Run();
    });
}

// A program for the tests of the program entry. "entry" raises out of the program entry,
// "loop" raises out of an event outside every guard; boxes are printed instead of shown.
// "qt" prints the arguments that Qt took and its layout direction, which its own options
// (-reverse) would change.

#include "Application.h"
#include "Exceptions.h"
#include "BoxStandIn.h"

#include <QApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

class PrintedBoxes final : public BoxStandIn {
public:
    int Present(const BoxRequest& box) override
    {
        std::printf("[%s]\n%s\n", qPrintable(box.caption), qPrintable(box.text));
        std::fflush(stdout);
        return 0;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    // The last-resort box comes once the entry is left.
    PrintedBoxes boxes;
    return RunProgram(argc, argv, [mode] {
        if (mode == "qt") {
            std::printf("%s\n%s\n", qPrintable(QCoreApplication::arguments().join('|')),
                        QGuiApplication::isRightToLeft() ? "right to left" : "left to right");
            return;
        }
        if (mode != "loop")
            throw EInvalidOperation("Cannot create form");
        QTimer::singleShot(0, [] { throw EOSError("Out of window handles"); });
        QEventLoop().exec();
    });
}

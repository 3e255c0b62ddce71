// A program that fails the way the fatal tests ask: "entry" raises out of the program entry,
// "loop" raises out of an event outside every guard. Boxes are printed instead of shown.

#include "Application.h"
#include "Exceptions.h"
#include "MessageBoxes.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool inLoop = argc > 1 && std::strcmp(argv[1], "loop") == 0;
    return RunProgram(argc, argv, [inLoop] {
        SetBoxPresenter([](const BoxRequest& box) {
            std::printf("[%s]\n%s\n", qPrintable(box.caption), qPrintable(box.text));
            std::fflush(stdout);
            return 0;
        });
        if (!inLoop)
            throw EInvalidOperation("Cannot create form");
        QTimer::singleShot(0, [] { throw EOSError("Out of window handles"); });
        QEventLoop().exec();
    });
}

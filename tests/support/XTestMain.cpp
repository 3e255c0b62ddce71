// The main of the test executables that need a real X server: a private Xvfb with a window
// manager, the QApplication on it (xcb), the program's application object, then the tests.
// Programs that the tests start find the same display in their environment.

#include "Application.h"
#include "PrivateX.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as ctest does when it builds, needs no X server.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    PrivateX x;
    qputenv("DISPLAY", QByteArray::fromStdString(x.Display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TApplication app;
    return RUN_ALL_TESTS();
}

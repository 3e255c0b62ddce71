// The main of every test executable: a QApplication on the offscreen platform and the
// program's application object, then the tests.

#include "Application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TApplication app;
    return RUN_ALL_TESTS();
}

// The benchmarks' main: the offscreen application as the program's tests have it, the
// benchmarks, then the table of figures. Ends with 1 when a benchmark failed.

#include "Application.h"
#include "BenchWindow.h"
#include "DataFiles.h"
#include "FigureReport.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <iostream>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TApplication app;

    FigureReporter report;
    benchmark::RunSpecifiedBenchmarks(&report);
    const std::vector<QString> journalMode = OtherCopy(SharedWindow().DataFile()).Column("PRAGMA journal_mode");
    ReleaseShared();
    PrintFigures(std::cout, report, journalMode.empty() ? "?" : journalMode.front().toStdString());
    benchmark::Shutdown();
    return report.Failed() ? 1 : 0;
}

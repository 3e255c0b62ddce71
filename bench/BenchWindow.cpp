/*
 * Runs the real form on a temporary data folder and shares one such window, and one print
 * scheduler, among the benchmarks that ask for them. New rows reach the table through OtherCopy,
 * not the form, which then reloads its query to see them. After ReleaseShared, another request
 * would build a fresh object.
 */
#include "BenchWindow.h"

#include "Application.h"
#include "PrivateCups.h"
#include "UnitMain.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

BenchWindow::BenchWindow() : programFile_(QFile::encodeName(folder_.Path("tessivo")).toStdString())
{
    folder_.MakeSaleLines();
    Application->CreateForm(FormMain);
    form = FormMain;
    form->Show();
    ProcessEvents();
}

BenchWindow::~BenchWindow()
{
    // Members are destroyed after this body, so the form goes while its folder and box recorder
    // still exist.
    delete form;
    FormMain = nullptr;
}

QString BenchWindow::DataFile() const
{
    return folder_.Path();
}

void BenchWindow::FillSaleLines(int count)
{
    OtherCopy other(DataFile());
    other.Exec("BEGIN; DELETE FROM xiaoshou");
    // Row 10 becomes 商品10, 2, 10.5; names repeat after 1000 rows.
    for (int row = 0; row < count; ++row)
        other.Exec("INSERT INTO xiaoshou VALUES ('商品" + std::to_string(row % 1000) + "', " +
                   std::to_string(1 + row % 9) + ", " + std::to_string(row % 97) + ".5)");
    other.Exec("COMMIT");
    form->OpenSaleLines();
    ProcessEvents();
}

QStringList BenchWindow::TakeBoxes()
{
    const QStringList texts = boxes_.Texts();
    boxes_.boxes.clear();
    return texts;
}

void BenchWindow::ProcessEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

namespace {
std::unique_ptr<PrivateCups> cups;
std::unique_ptr<BenchWindow> window;
} // namespace

BenchWindow& SharedWindow()
{
    if (!window)
        window = std::make_unique<BenchWindow>();
    return *window;
}

PrivateCups& SharedCups()
{
    if (!cups)
        cups = std::make_unique<PrivateCups>();
    return *cups;
}

void ReleaseShared()
{
    window.reset();
    cups.reset();
}

// The printer on a real print path: a private cupsd whose 58 mm 203 dpi queue captures
// each job's PDF. Each test has a printer object of its own, so its choice of destination
// starts afresh.

#include "AnsiText.h"
#include "BoxRecorder.h"
#include "CupsConnection.h"
#include "CupsDestination.h"
#include "FullDisk.h"
#include "Guard.h"
#include "PdfSurface.h"
#include "Printer.h"
#include "PrinterErrors.h"
#include "PrivateCups.h"
#include "TextFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each needle found in `text` after the one before it.
::testing::AssertionResult InOrder(const std::string& text, const std::vector<std::string>& needles)
{
    std::size_t at = 0;
    for (const std::string& needle : needles) {
        const std::size_t found = text.find(needle, at);
        if (found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << needle << "\" not found in order in:\n" << text;
        // Moves past the match, so one stretch of text cannot satisfy two needles. Overlapping
        // needles such as "2" and "2024" therefore need separate occurrences.
        at = found + needle.size();
    }
    return ::testing::AssertionSuccess();
}

// Runs the body and returns the message of the EPrinter it throws. If nothing is thrown the result
// is a marker that equals no real message, so a comparison with the expected text fails visibly.
// Exceptions of other types pass through to the test framework.
std::string MessageOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const EPrinter& e) {
        return e.Message();
    }
    return "(no EPrinter)";
}

class PrinterCupsTest : public ::testing::Test {
protected:
    // The window's events run while a job waits, as the program has them run.
    PrinterCupsTest() { printer.SetAbortProcedure([] { QCoreApplication::processEvents(); }); }

    // Prints the lines as one job through the text-file interface. If a step throws, prn is
    // destroyed without CloseFile, which drops the unfinished job, so the caller can print again
    // with the same printer.
    void Print(const std::vector<QString>& lines)
    {
        TextFile prn;
        AssignPrn(prn, printer);
        Rewrite(prn);
        for (const QString& line : lines)
            WriteLn(prn, {ToAnsi(line)});
        CloseFile(prn);
    }

    std::string OnlyJobText()
    {
        // Waits, because the server processes the job after CloseFile has returned.
        const std::vector<std::string> jobs = cups.WaitForCapturedJobs(1);
        // A non-fatal check, since gtest's fatal ones cannot be used in a function that returns a
        // value. The line below therefore has to cope with an empty list itself.
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.empty() ? std::string() : PrivateCups::PdfText(jobs.front());
    }

    // Declared before the printer, so the server is there when the printer is built and outlives
    // it.
    PrivateCups cups;
    TPrinter printer;
};

TEST_F(PrinterCupsTest, ReceiptIsOneJobWithItsLinesInOrder)
{
    TextFile prn;
    AssignPrn(prn, printer);
    Rewrite(prn);
    // The size may change between statements while the job is open. Later text takes the new size
    // and stays in the same job.
    printer.Canvas().Font().SetSize(11);
    WriteLn(prn, {ToAnsi("示例商店")});
    printer.Canvas().Font().SetSize(9);
    WriteLn(prn, {ToAnsi("日期:"), "2024-03-08", ToAnsi("    收银:"), "018"});
    WriteLn(prn, {std::string(29, '.')});
    Write(prn, {ToAnsi("苹果"), std::string(16, ' ')});
    Write(prn, {"2", "   "});
    WriteLn(prn, {"7"});
    WriteLn(prn, {ToAnsi("谢谢惠顾")});
    CloseFile(prn);
    EXPECT_FALSE(printer.Printing());

    EXPECT_TRUE(InOrder(OnlyJobText(), {"示例商店", "日期:2024-03-08", "收银:018", std::string(29, '.'), "苹果", "2",
                                        "7", "谢谢惠顾"}));
    // Several statements, one of them split over three calls, still make a single job.
    EXPECT_EQ(cups.JobIds(PrivateCups::kQueue).size(), 1u);
}

// The page is the destination's own default, also for a driver whose sizes are borderless
// and whose default is not the first of its list.
TEST_F(PrinterCupsTest, PageIsTheDefaultDestinationsPaperInItsDots)
{
    // Paper sizes are in hundredths of a millimetre, and the last two values are in dots at 203
    // dpi. For the receipt queue (5800 - 1000) / 2540 * 203 = 383.6, which gives 384, and 21000 /
    // 2540 * 203 = 1678.3, which gives 1678. The label is 2 * 203 = 406 by 3 * 203 = 609.
    struct Case {
        const char* queue;
        int width, length, sideMargins, pageWidthDots, pageHeightDots;
    };
    cups.AddDriverQueue("LABEL", "drv:///sample.drv/zebracpl.ppd", "w144h216");
    // 58 x 210 mm with 5 mm at each side: 48 mm of printable width. A 2 x 3 in label to its edges.
    for (const Case& c : {Case{PrivateCups::kQueue, 5800, 21000, 1000, 384, 1678}, Case{"LABEL", 5080, 7620, 0, 406, 609}}) {
        // Adds the queue's name to a failure message, since both cases run through the same
        // checks.
        SCOPED_TRACE(c.queue);
        cups.SetDefault(c.queue);
        CupsConnection http([] {});
        const OpenedCupsDestination opened = OpenCupsDestination(http, DefaultCupsDestination(http));
        const CupsPageSetup& page = opened.page;
        EXPECT_EQ(page.dotsPerInch, 203);
        EXPECT_EQ(page.width, c.width);
        EXPECT_EQ(page.length, c.length);
        // Only the sum of the side margins is compared, as the printable width depends on nothing
        // else.
        EXPECT_EQ(page.left + page.right, c.sideMargins);
        EXPECT_EQ(page.top + page.bottom, 0);

        TFont font;
        font.SetPixelsPerInch(page.dotsPerInch);
        // The PDF is written into this buffer, so it must be open before the surface is made and
        // must outlive it.
        QBuffer document;
        document.open(QIODevice::ReadWrite);
        PdfSurface surface(document, page, font, [] {});
        EXPECT_EQ(surface.PageWidth(), c.pageWidthDots);
        EXPECT_EQ(surface.PageHeight(), c.pageHeightDots);
    }
}

TEST_F(PrinterCupsTest, DestinationWithoutUsablePaperIsNotValid)
{
    cups.AddQueue("NOPAPER", TESSIVO_PRINTER_FIXTURES "/nopaper.ppd");
    cups.SetDefault("NOPAPER");
    EXPECT_EQ(MessageOf([&] { Print({"x"}); }), "Printer selected is not valid");
    // A job that could not be opened must not leave the printer marked as busy.
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(cups.JobIds("NOPAPER").empty());
}

// A device that refuses writes, as a full disk does: the job ends in a failure and CUPS
// never sees it; the next receipt, in memory again, prints.
TEST_F(PrinterCupsTest, DocumentNotWrittenWholeIsAFailureWithoutAJob)
{
    {
        FullDisk full;
        EXPECT_EQ(MessageOf([&] { Print({"lost"}); }), "The print document could not be written whole");
        EXPECT_FALSE(printer.Printing());
        EXPECT_TRUE(cups.JobIds(PrivateCups::kQueue).empty());
    }
    // Uses the same printer object, which shows that the failure did not stay with it.
    Print({"whole"});
    EXPECT_TRUE(InOrder(OnlyJobText(), {"whole"}));
}

// The queue takes the job but refuses its PDF document: the job is cancelled, not left
// waiting for a document.
TEST_F(PrinterCupsTest, JobWhoseDocumentIsRefusedIsCancelled)
{
    cups.AddQueue("NOPDF", TESSIVO_PRINTER_FIXTURES "/nopdf58.ppd");
    cups.SetDefault("NOPDF");
    const std::string message = MessageOf([&] { Print({"refused"}); });
    // CUPS's own message is passed on. Only the name of the refused attribute is looked for,
    // because the rest of the wording belongs to CUPS.
    EXPECT_NE(message.find("document-format"), std::string::npos) << message;
    EXPECT_FALSE(printer.Printing());
    // The first list still includes the cancelled job and the second does not. One entry against
    // none tells a cancelled job from one that was never created.
    EXPECT_EQ(cups.JobIds("NOPDF").size(), 1u);
    EXPECT_TRUE(cups.ActiveJobIds("NOPDF").empty());
}

TEST_F(PrinterCupsTest, OpeningAJobConvertsTheFontAtTheDestinationsResolution)
{
    TextFile prn;
    AssignPrn(prn, printer);
    // Set before the job is open, when the destination's resolution is not yet known. Opening the
    // job keeps the size and recomputes the height from it.
    printer.Canvas().Font().SetSize(9);
    Rewrite(prn);
    // 9 points at 203 dpi are 9 * 203 / 72 = 25.4, rounded to 25 pixels. Likewise 11 points below
    // give 31.01, hence 31.
    EXPECT_EQ(printer.Canvas().Font().Height(), 25);
    printer.Canvas().Font().SetSize(11);
    EXPECT_EQ(printer.Canvas().Font().Height(), 31);
    CloseFile(prn);
    // The size is still 11 after closing, so rounding the height to whole pixels has not shifted
    // it.
    EXPECT_EQ(printer.Canvas().Font().Size(), 11);
}

TEST_F(PrinterCupsTest, NoDefaultDestinationIsReportedAndLookedUpAgainNextTime)
{
    cups.RemoveDefault();
    EXPECT_EQ(MessageOf([&] { Print({"x"}); }), "There is no default printer currently selected");
    EXPECT_FALSE(printer.Printing());

    // No printer had been chosen yet, so the next job looks for the default again. Once a choice
    // has been made, it is kept.
    cups.SetDefault(PrivateCups::kQueue);
    Print({"after"});
    EXPECT_TRUE(InOrder(OnlyJobText(), {"after"}));
}

TEST_F(PrinterCupsTest, DefaultNamedByTheUserButNotInstalledIsNoDefault)
{
    // CUPS lets this variable override the server's default. The server still has a working
    // default queue, so the error shows that a missing named printer is not silently replaced by
    // it.
    setenv("PRINTER", "NoSuchQueue", 1);
    EXPECT_EQ(MessageOf([&] { Print({"x"}); }), "There is no default printer currently selected");
    // The environment belongs to the whole process, so the variable must not remain for later
    // prints.
    unsetenv("PRINTER");
}

TEST_F(PrinterCupsTest, QueueRejectingJobsRaisesCupsMessageAndTheNextReceiptPrints)
{
    cups.Reject(PrivateCups::kQueue);
    const std::string message = MessageOf([&] { Print({"refused"}); });
    EXPECT_NE(message.find("not accepting jobs"), std::string::npos) << message;
    EXPECT_FALSE(printer.Printing());

    cups.Accept(PrivateCups::kQueue);
    Print({"accepted"});
    const std::string text = OnlyJobText();
    EXPECT_TRUE(InOrder(text, {"accepted"}));
    // The refused receipt must not be carried over into the next document.
    EXPECT_EQ(text.find("refused"), std::string::npos);
}

TEST_F(PrinterCupsTest, SecondJobWhileOneIsOpenIsRefusedAndTheFirstStillPrints)
{
    TextFile first;
    AssignPrn(first, printer);
    Rewrite(first);
    WriteLn(first, {"first"});

    TextFile second;
    AssignPrn(second, printer);
    // The refusal comes when the second file is opened, before it can write anything into the
    // first one's page.
    EXPECT_EQ(MessageOf([&] { Rewrite(second); }), "Printing in progress");
    EXPECT_TRUE(printer.Printing());

    // The second file object is still alive here, and its failed opening has neither closed nor
    // cancelled the first job.
    WriteLn(first, {"still first"});
    CloseFile(first);
    EXPECT_TRUE(InOrder(OnlyJobText(), {"first", "still first"}));
}

TEST_F(PrinterCupsTest, WindowEventsRunAtEveryPageBreakAndAtTheEndOfTheJob)
{
    BoxRecorder boxes;
    std::vector<bool> printingWhenRun;
    // Queues a print attempt that runs only when events are processed. It notes whether a job was
    // open at that moment, and Guarded turns the expected exception into a message box instead of
    // letting it escape through the event loop.
    const auto postSecondPrint = [&] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                printingWhenRun.push_back(printer.Printing());
                Guarded([&] { Print({"second"}); });
            },
            Qt::QueuedConnection);
    };

    TextFile prn;
    AssignPrn(prn, printer);
    printer.Canvas().Font().SetSize(9);
    Rewrite(prn);
    postSecondPrint();
    // 70 lines of 9 points run past the first 1678-pixel page.
    for (int i = 0; i < 70; ++i)
        WriteLn(prn, {"line " + std::to_string(i)});
    // The attempt posted before the lines has already run, although the test itself processes no
    // events. The page break did it, while the job was still open.
    EXPECT_EQ(printingWhenRun, std::vector<bool>{true});
    // Posted after the last line, so only closing the file can run this one.
    postSecondPrint();
    CloseFile(prn);
    // The second true shows that the job still counts as open while CloseFile handles events, so a
    // print started then is refused too.
    EXPECT_EQ(printingWhenRun, (std::vector<bool>{true, true}));
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_TRUE(boxes.Texts()[0].contains("Printing in progress"));

    EXPECT_TRUE(InOrder(OnlyJobText(), {"line 0", "line 69"}));
    // Both attempts were refused before they created a job.
    EXPECT_EQ(cups.JobIds(PrivateCups::kQueue).size(), 1u);
}

TEST_F(PrinterCupsTest, BindingLeftUnclosedCancelsItsJobAndTheNextReceiptPrints)
{
    {
        // The inner scope destroys the file without CloseFile, as happens when an exception
        // interrupts a receipt.
        TextFile prn;
        AssignPrn(prn, printer);
        Rewrite(prn);
        WriteLn(prn, {"partial"});
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(cups.JobIds(PrivateCups::kQueue).empty());

    Print({"next"});
    const std::string text = OnlyJobText();
    EXPECT_TRUE(InOrder(text, {"next"}));
    EXPECT_EQ(text.find("partial"), std::string::npos);
    EXPECT_EQ(cups.JobIds(PrivateCups::kQueue).size(), 1u);
}

TEST_F(PrinterCupsTest, LaterJobsGoToTheFirstPrinterAfterTheDefaultChanges)
{
    Print({"one"});
    cups.AddQueue("OTHER");
    cups.SetDefault("OTHER");
    Print({"two"});
    // The printer object keeps the destination of its first job, so changing the default affects
    // only printers that have not printed yet.
    EXPECT_EQ(cups.JobIds(PrivateCups::kQueue).size(), 2u);
    EXPECT_TRUE(cups.JobIds("OTHER").empty());
}

TEST_F(PrinterCupsTest, ChosenPrinterGoneMakesEveryLaterJobInvalid)
{
    Print({"one"});
    cups.DeleteQueue(PrivateCups::kQueue);
    cups.AddQueue("OTHER");
    cups.SetDefault("OTHER");
    // Tried twice to show that a failure does not make the printer choose again: the new default
    // is valid, yet it is not used.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(MessageOf([&] { Print({"two"}); }), "Printer selected is not valid");
    EXPECT_FALSE(printer.Printing());
    EXPECT_TRUE(cups.JobIds("OTHER").empty());
}

TEST_F(PrinterCupsTest, SchedulerStoppedDuringTheJobRaisesCupsMessageAndClearsTheFlag)
{
    TextFile prn;
    AssignPrn(prn, printer);
    Rewrite(prn);
    WriteLn(prn, {"lost"});
    // Stopped after the job was opened and a line written, so the loss of the server first shows
    // when the file is closed.
    cups.Stop();
    const std::string message = MessageOf([&] { CloseFile(prn); });
    EXPECT_FALSE(message.empty());
    // Only the presence of an EPrinter is checked, because the text comes from CUPS.
    EXPECT_NE(message, "(no EPrinter)");
    EXPECT_FALSE(printer.Printing());

    // The server is still down, so opening a new job fails as well, again with an EPrinter.
    EXPECT_NE(MessageOf([&] { Print({"x"}); }), "(no EPrinter)");

    cups.Start();
    Print({"back"});
    EXPECT_TRUE(InOrder(OnlyJobText(), {"back"}));
}

TEST_F(PrinterCupsTest, PrinterOffLineTakesTheJob)
{
    // A disabled queue still accepts jobs but does not process them, unlike a rejecting one.
    // Printing therefore succeeds, the job is listed and nothing is captured.
    cups.Disable(PrivateCups::kQueue);
    Print({"held"});
    EXPECT_EQ(cups.JobIds(PrivateCups::kQueue).size(), 1u);
    EXPECT_TRUE(cups.CapturedJobs().empty());
}

} // namespace

// The print button on the real window, through the private cupsd: the receipt's pieces, the
// job, and what stays or goes when printing fails.

#include "ADODB.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "FullDisk.h"
#include "Printers.h"
#include "PrintedReceipt.h"
#include "PrivateCups.h"
#include "ReceiptText.h"
#include "WindowFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Clicks the form's print button and compares what the printer was sent, which jobs the private
// server captured, which message boxes appeared and which sale lines are still stored. A body
// prepares the data file, starts the window, clicks, and then reads those results. Where a print
// is meant to fail, the fault is arranged beforehand and the rows are expected to survive it.
// Expected text is written as UTF-8 and converted here, because the recorded pieces hold ANSI
// bytes.
AnsiString A(const char* utf8)
{
    return ToAnsi(QString::fromUtf8(utf8));
}

class PrintWindow : public WindowFixture {
protected:
    void ClickPrint() { QTest::mouseClick(form->FlatSpeedButton2, Qt::LeftButton); }

    int StoredRows() { return static_cast<int>(StoredNames().size()); }

    // Members are built before the test body runs, so the private server already exists when
    // StartWindow is called.
    PrivateCups cups;
    PieceRecorder recorder;
    // Bound to the recorder's own vector, so it has to be declared after the recorder. Pieces
    // recorded later show through it.
    std::vector<Piece>& pieces = recorder.pieces;
};

TEST_F(PrintWindow, TheWorkedExampleGoesOutPieceByPieceThenTheSlateIsClean)
{
    MakeDataFileFrom(DefaultSchema() + kWorkedExampleSaleLines);
    StartWindow();
    FillInTheWorkedExample(*form);
    ClickPrint();

    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    const AnsiString crlf = "\r\n";
    // Each entry is the bytes of one piece and the font size it was sent with. Names are padded to
    // 19 bytes at two bytes per Chinese character: 苹果 is 4 + 15 and 矿泉水 is 6 + 13. The 22-byte
    // chocolate name is over that width and still gets one space, so it never touches the
    // quantity. Quantities are padded to 4 bytes.
    const std::vector<Piece> expected = {
        {A("示例商店") + crlf, 11},
        {A("日期:2024-03-08    收银:018") + crlf, 9},
        {AnsiString(29, '.') + crlf, 9},
        {A("品名               数量 金额") + crlf, 9},
        {A("苹果") + AnsiString(15, ' '), 9},
        {"2" + AnsiString(3, ' '), 9},
        {"7" + crlf, 9},
        {A("矿泉水") + AnsiString(13, ' '), 9},
        {"12  ", 9},
        {"18" + crlf, 9},
        {A("进口特级黑巧克力礼盒装") + " ", 9},
        {"1   ", 9},
        {"99.5" + crlf, 9},
        {AnsiString(29, '.') + crlf, 9},
        {A("合计数量:15   合计金额:124.5") + crlf, 9},
        {A("谢谢惠顾") + crlf, 9},
        {Receipt::VendorLine() + crlf, 9},
        {A("欢迎再来") + crlf, 9},
        {"." + crlf, 9},
        {"." + crlf, 9},
        {"." + crlf, 9},
        {"." + crlf, 9},
        {" " + crlf, 9},
    };
    EXPECT_EQ(pieces, expected);
    // Fourteen fixed lines, plus three sale lines of three pieces each: name, quantity and amount.
    EXPECT_EQ(pieces.size(), 14u + 3 * 3);

    const std::vector<std::string> jobs = cups.WaitForCapturedJobs(1);
    // Fatal, because jobs[0] is read next.
    ASSERT_EQ(jobs.size(), 1u);
    const std::string text = PrivateCups::PdfText(jobs[0]);
    std::size_t at = 0;
    for (const char* token : {"示例商店", "2024-03-08", "018", "苹果", "矿泉水", "进口特级黑巧克力礼盒装", "99.5",
                              "124.5", "谢谢惠顾", "软件购买", "欢迎再来"}) {
        // Each search starts where the previous token was found, so a token that appears only
        // earlier in the page counts as missing.
        at = text.find(token, at);
        ASSERT_NE(at, std::string::npos) << token << " missing or out of order in:\n" << text;
    }

    EXPECT_EQ(StoredRows(), 0);
    EXPECT_TRUE(form->ADOQuery1->IsEmpty());
    // The typed 2024-03-08 gives way to today's date, while the cashier number and the closing
    // words below are kept for the next customer.
    EXPECT_EQ(form->FlatEdit2->Text(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(form->ActiveControl(), form->FlatEdit2);
    EXPECT_EQ(form->FlatEdit3->Text(), "018");
    EXPECT_EQ(form->FlatEdit8->Text(), QStringLiteral("欢迎再来"));
}

// The receipt goes to CUPS from memory: it prints with a temporary folder that cannot even be
// written (it does not exist), and nothing of it appears there.
TEST_F(PrintWindow, NothingOfTheReceiptIsWrittenToTheTemporaryFolder)
{
    MakeDataFileFrom(DefaultSchema() + kWorkedExampleSaleLines);
    StartWindow();
    // Has to be created before TMPDIR is changed, since QTemporaryDir places itself in the folder
    // that variable names.
    QTemporaryDir watched;
    // The optional keeps a variable that was not set apart from one set to an empty value, so the
    // restore below can unset it again.
    const std::optional<QByteArray> savedTemp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional<QByteArray>(qgetenv("TMPDIR")) : std::nullopt;
    qputenv("TMPDIR", (watched.path() + "/missing").toLocal8Bit());
    ClickPrint();
    // Put back before the checks, so the change covers the click and nothing after it.
    if (savedTemp)
        qputenv("TMPDIR", *savedTemp);
    else
        qunsetenv("TMPDIR");
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    // Hidden entries are listed too, so a dot file would also be noticed. The "." and ".." entries
    // are left out because they would make the list non-empty.
    EXPECT_TRUE(QDir(watched.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST_F(PrintWindow, AnEmptyTablePrintsTheFourteenFixedLines)
{
    MakeDataFile();
    StartWindow();
    ClickPrint();
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(pieces.size(), 14u);
    // With no sale lines the column heading is followed directly by the closing rule, at indexes 3
    // and 4.
    EXPECT_EQ(pieces[3].bytes, Receipt::ColumnHeading() + "\r\n");
    EXPECT_EQ(pieces[4].bytes, Receipt::RuleLine() + "\r\n");
    EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
}

// The printer is chosen at the first job of a run, and each test runs in a process of its own.
class FailedPrint : public PrintWindow {
protected:
    // Runs one print that must fail with exactly this message, after the caller has set up the
    // fault. Success would empty the table and move the date to today, so three rows and an
    // unchanged old date show that the clearing step was not reached.
    void PrintAndExpectNothingLost(const QString& message)
    {
        MakeDataFileFrom(DefaultSchema() + kWorkedExampleSaleLines);
        StartWindow();
        form->FlatEdit2->SetText("2024-03-08");
        ClickPrint();
        EXPECT_EQ(boxes.Texts(), QStringList{message});
        EXPECT_EQ(StoredRows(), 3);
        EXPECT_EQ(form->ADOQuery1->RecordCount(), 3);
        EXPECT_EQ(form->FlatEdit2->Text(), "2024-03-08");
        EXPECT_TRUE(cups.CapturedJobs().empty());
    }
};

TEST_F(FailedPrint, NoDefaultDestination)
{
    cups.RemoveDefault();
    PrintAndExpectNothingLost("There is no default printer currently selected.");
}

// The document cannot be produced whole (its device refuses writes, as a full disk does):
// nothing reaches CUPS and the lines stay for the next try.
TEST_F(FailedPrint, DocumentNotWrittenWhole)
{
    {
        // The refusal of writes lasts as long as this object, so the checks after the block run
        // without it.
        FullDisk full;
        PrintAndExpectNothingLost("The print document could not be written whole.");
    }
    EXPECT_TRUE(cups.JobIds(PrivateCups::kQueue).empty());
    // A printer still marked as printing would answer the next click with "Printing in progress"
    // instead of trying again.
    EXPECT_FALSE(Printer()->Printing());
}

TEST_F(FailedPrint, QueueRejectingJobs)
{
    cups.Reject(PrivateCups::kQueue);
    PrintAndExpectNothingLost(QString("Destination \"%1\" is not accepting jobs.").arg(PrivateCups::kQueue));
    // The same window and the same rows are used for the second try, which shows that the failure
    // left nothing to repair by hand.
    cups.Accept(PrivateCups::kQueue);
    // Drops the message of the refused attempt, so the check below sees only what the second click
    // shows.
    boxes.boxes.clear();
    ClickPrint();
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    EXPECT_EQ(StoredRows(), 0);
}

TEST_F(PrintWindow, ASecondPrintWhileOneSpoolsMeetsPrintingInProgress)
{
    MakeDataFileFrom(DefaultSchema() + kWorkedExampleSaleLines);
    StartWindow();
    // The second click waits in the queue until the first print hands its job on.
    const QPoint centre = form->FlatSpeedButton2->rect().center();
    const QPointF global = form->FlatSpeedButton2->mapToGlobal(centre);
    // A click needs both events. The buttons argument is the state after the event, hence the left
    // button for the press and none for the release. postEvent takes ownership of the
    // heap-allocated events.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(form->FlatSpeedButton2,
                                    new QMouseEvent(type, centre, global, Qt::LeftButton,
                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
    ClickPrint();
    // Handles whatever is still queued, so a second print that was merely delayed would show up as
    // an extra job.
    ProcessEvents();
    EXPECT_EQ(boxes.Texts(), QStringList{"Printing in progress."});
    EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    EXPECT_EQ(StoredRows(), 0);
}

TEST_F(PrintWindow, AMissingColumnFailsAtTheFirstSaleLineEveryTime)
{
    // The table has a name and a quantity but no 金额 column, so the fault appears only when a sale
    // line's amount is read.
    MakeDataFileFrom("CREATE TABLE xiaoshou (\"品名\" TEXT(50), \"数量\" FLOAT);"
                     "INSERT INTO xiaoshou VALUES ('苹果', 2);");
    StartWindow();
    ClickPrint();
    ClickPrint();
    // The second message equals the first. Had the failed print kept its job open, the second
    // click would have reported a print in progress.
    EXPECT_EQ(boxes.Texts(), QStringList({QStringLiteral("ADOQuery1: Field '金额' not found."),
                                          QStringLiteral("ADOQuery1: Field '金额' not found.")}));
    EXPECT_TRUE(cups.CapturedJobs().empty());
    EXPECT_EQ(cups.JobIds(PrivateCups::kQueue).size(), 0u);
    EXPECT_EQ(StoredRows(), 1);
}

TEST_F(PrintWindow, AClosedTablePrintsLinesOneToFourThenFails)
{
    StartWindow();  // no data.mdb
    // Discards messages from the start without a database, leaving only the one caused by the
    // click.
    boxes.boxes.clear();
    ClickPrint();
    EXPECT_EQ(boxes.Texts(), QStringList{"ADOQuery1: Cannot perform this operation on a closed dataset."});
    // Shop name, date line, rule and column heading go out before the dataset is first needed.
    // They reach the recorder, but the unfinished job does not reach CUPS.
    EXPECT_EQ(pieces.size(), 4u);
    EXPECT_TRUE(cups.CapturedJobs().empty());
}

// The receipt is out when the database refuses the third delete: the message says so, and
// the lines that stay are those the grid still shows.
TEST_F(PrintWindow, ARefusedClearingSaysTheReceiptIsOutAndWhichLinesStay)
{
    MakeDataFile({"five_sale_lines.sql", "keep_third_line.sql"});
    StartWindow();
    form->FlatEdit2->SetText("2024-03-08");
    ClickPrint();

    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                                 "The line 第三 may not be deleted. The receipt was printed, but its sale lines could "
                                 "not all be removed: delete those still in the grid before the next customer.")});
    const std::vector<std::string> jobs = cups.WaitForCapturedJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const std::string text = PrivateCups::PdfText(jobs[0]);
    for (const char* name : {"苹果", "矿泉水", "第三", "面包", "牛奶"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    // Deletion goes in row order and stops at the refusal: the first two rows are gone, the third
    // is refused, and the last two stay although nothing protects them.
    const std::vector<QString> kept = {"第三", "面包", "牛奶"};
    EXPECT_EQ(StoredNames(), kept);
    EXPECT_EQ(form->ADOQuery1->RecordCount(), 3);
    // The date is unchanged because the form is reset only after the clearing has succeeded.
    EXPECT_EQ(form->FlatEdit2->Text(), "2024-03-08");
}

} // namespace

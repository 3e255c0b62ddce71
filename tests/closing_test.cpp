// Closing the window empties the sale lines and opens the vendor's page; the contact line
// opens it too. A close during a print waits for the print.

#include "ADODB.h"
#include "Application.h"
#include "BrowserStandIn.h"
#include "BuildSettings.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "Label.h"
#include "Printers.h"
#include "PieceWatch.h"
#include "PrivateCups.h"
#include "WindowFixture.h"

#include <QTest>
#include <QTimer>

namespace {

class Closing : public WindowFixture {
protected:
    void CloseWindow()
    {
        form->close();
        ProcessEvents();
    }

    BrowserStandIn browser;
};

TEST_F(Closing, EmptiesTheTableThenOpensThePageOnceAndEnds)
{
    MakeDataFile({"five_sale_lines.sql"});
    StartWindow();
    CloseWindow();
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_EQ(browser.Opened(1), QStringList{kVendorWebAddress});
    // The settled count rules out a second opening that arrives after the first was seen.
    EXPECT_EQ(browser.OpenedSettled().size(), 1);
    EXPECT_TRUE(Application->Terminated());
}

// The new row is still unposted when the window closes. ClearSaleLines closes and reopens the
// query before it deletes, and the table must be empty afterwards.
TEST_F(Closing, APendingNewRowIsNotStored)
{
    MakeDataFile();
    StartWindow();
    form->ADOQuery1->Append();
    form->ADOQuery1->FieldByName(QStringLiteral("品名"))->SetAsString(QStringLiteral("未打印"));
    CloseWindow();
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(Closing, WithoutDataFileShowsTheErrorOpensNoPageAndClosesAllTheSame)
{
    StartWindow();
    // Start-up without a data file has already shown its own boxes; dropping them leaves just the
    // one that closing causes.
    boxes.boxes.clear();
    CloseWindow();
    EXPECT_EQ(boxes.Texts(), QStringList{"Could not find file '" + DataFile() + "'"});
    // OpenSaleLines throws inside ClearSaleLines, so FormClose never gets as far as ShellExecuteA.
    EXPECT_TRUE(browser.OpenedSettled().isEmpty());
    EXPECT_TRUE(Application->Terminated());
}

// Rows go one by one from the first, so the two before 第三 are already deleted when its refusal
// ends the loop. That line and the two behind it stay, and the exception also skips the web page.
TEST_F(Closing, ARefusedDeleteKeepsTheRestForTheNextStartAndClosesAllTheSame)
{
    MakeDataFile({"five_sale_lines.sql", "keep_third_line.sql"});
    StartWindow();
    CloseWindow();
    EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("The line 第三 may not be deleted.")});
    EXPECT_EQ(StoredNames(), (std::vector<QString>{"第三", "面包", "牛奶"}));
    EXPECT_TRUE(browser.OpenedSettled().isEmpty());
    EXPECT_TRUE(Application->Terminated());
}

// With no browser to start, ShellExecuteA cannot open the page. FormClose ignores its result, so
// closing must go on without a box.
class ClosingWithoutBrowser : public WindowFixture {
protected:
    BrowserStandIn none{BrowserStandIn::Kind::None};
};

TEST_F(ClosingWithoutBrowser, CompletesWithoutAMessage)
{
    MakeDataFile({"five_sale_lines.sql"});
    StartWindow();
    form->close();
    ProcessEvents();
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_TRUE(Application->Terminated());
}

// Typed text, focus and stored rows are all set up beforehand, so that a click which reloads,
// clears or takes the focus shows up.
TEST_F(Closing, EachClickOnTheContactLineOpensThePageAndTouchesNothingElse)
{
    MakeDataFile({"five_sale_lines.sql"});
    StartWindow();
    form->FlatEdit3->SetText("007");
    form->FlatEdit5->SetFocus();
    for (int click = 0; click < 3; ++click)
        QTest::mouseClick(form->Label2, Qt::LeftButton);
    EXPECT_EQ(browser.Opened(3), QStringList(3, kVendorWebAddress));
    EXPECT_EQ(StoredNames().size(), 5u);
    EXPECT_EQ(form->ADOQuery1->RecordCount(), 5);
    EXPECT_EQ(form->FlatEdit3->Text(), "007");
    EXPECT_EQ(form->ActiveControl(), form->FlatEdit5);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Closing, ACloseDuringAPrintWaitsForTheWholeReceipt)
{
    PrivateCups cups;
    int itemPieces = 0;
    // Counts pieces without a line end, which are those sent by Write: name and quantity, two for
    // each of the five lines. The amount goes out with WriteLn and is not counted.
    PieceWatch watch([&](std::string_view piece, int) { itemPieces += piece.find("\r\n") == std::string_view::npos; });
    MakeDataFile({"five_sale_lines.sql"});
    StartWindow();
    // The close arrives while the print hands its job on and lets window events through.
    QTimer::singleShot(0, form, [this] { form->close(); });
    // The click runs the whole print handler before it returns, so the timer's close has its
    // chance during the print, through the abort procedure's ProcessMessages.
    QTest::mouseClick(form->FlatSpeedButton2, Qt::LeftButton);
    ProcessEvents();

    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(itemPieces, 2 * 5);
    const std::vector<std::string> jobs = cups.WaitForCapturedJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const std::string text = PrivateCups::PdfText(jobs[0]);
    // FormClose deletes the rows the print loop is walking; had it run mid-loop, later names would
    // be missing from the page.
    for (const char* name : {"苹果", "矿泉水", "第三", "面包", "牛奶"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_EQ(browser.Opened(1), QStringList{kVendorWebAddress});
    EXPECT_TRUE(Application->Terminated());
}

} // namespace

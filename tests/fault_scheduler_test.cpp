// The private cupsd ends in the middle of a run, between two receipts or while one is being
// drawn: the print fails with CUPS's message, no sale line is lost, the date is not reset,
// and once the scheduler is back the next print goes through.

#include "ADODB.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "Printers.h"
#include "PrivateCups.h"
#include "WindowFixture.h"

#include <QTest>

namespace {

class SchedulerGone : public WindowFixture {
protected:
    SchedulerGone()
    {
        MakeDataFile({"five_sale_lines.sql"});
        StartWindow();
    }
    ~SchedulerGone() override { Printer()->PieceWatcher = nullptr; }

    void ClickPrint() { QTest::mouseClick(form->FlatSpeedButton2, Qt::LeftButton); }

    // Five lines again, as the cashier would type them for the next customer.
    void RefillSaleLines()
    {
        OtherCopy(DataFile()).Exec(DataFixture("five_sale_lines.sql"));
        form->OpenSaleLines();
    }

    void ExpectNothingLost(std::size_t jobs)
    {
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_FALSE(boxes.boxes[0].text.isEmpty());
        EXPECT_EQ(StoredNames().size(), 5u);
        EXPECT_EQ(form->ADOQuery1->RecordCount(), 5);
        EXPECT_EQ(form->FlatEdit2->Text(), "2024-03-08");
        EXPECT_FALSE(Printer()->Printing());
        EXPECT_EQ(cups.CapturedJobs().size(), jobs);
    }

    void ExpectTheNextPrintGoesThrough(std::size_t jobs)
    {
        cups.Start();
        boxes.boxes.clear();
        ClickPrint();
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
        EXPECT_EQ(cups.WaitForCapturedJobs(jobs).size(), jobs);
        EXPECT_TRUE(StoredNames().empty());
    }

    PrivateCups cups;
};

TEST_F(SchedulerGone, BetweenTwoReceipts)
{
    ClickPrint();
    ASSERT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    RefillSaleLines();
    form->FlatEdit2->SetText("2024-03-08");

    cups.Stop();
    ClickPrint();
    ExpectNothingLost(1);
    ExpectTheNextPrintGoesThrough(2);
}

TEST_F(SchedulerGone, WhileTheReceiptIsDrawn)
{
    form->FlatEdit2->SetText("2024-03-08");
    Printer()->PieceWatcher = [this, pieces = 0](std::string_view, int) mutable {
        if (++pieces == 6)
            cups.Stop();
    };
    ClickPrint();
    Printer()->PieceWatcher = nullptr;
    ExpectNothingLost(0);
    ExpectTheNextPrintGoesThrough(1);
}

} // namespace

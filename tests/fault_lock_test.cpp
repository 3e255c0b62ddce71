// Another copy of the program on the same data.mdb in the middle of a write, holding the
// file's write lock: the window's post (the print's move to the first sale line) and its
// deletes (the clearing after the print) wait a few seconds, then fail with the provider's
// message and lose nothing; the clearing's message says that the receipt is out. A lock
// that ends within the wait is outlasted, and once it is gone the same action goes through.

#include "ADODB.h"
#include "DataFile.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "Printers.h"
#include "PrivateCups.h"
#include "WindowFixture.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <thread>

namespace {

const QString kLocked = QStringLiteral("database is locked.");
const QString kLinesNotCleared = QStringLiteral(
    "The receipt was printed, but its sale lines could not all be removed: delete those still in the grid "
    "before the next customer.");

class OtherCopysLock : public WindowFixture {
protected:
    OtherCopysLock()
    {
        MakeDataFile({"five_sale_lines.sql"});
        StartWindow();
        form->FlatEdit2->SetText("2024-03-08");
    }

    // The click, and how long it took.
    qint64 ClickPrint()
    {
        QElapsedTimer took;
        took.start();
        QTest::mouseClick(form->FlatSpeedButton2, Qt::LeftButton);
        return took.elapsed();
    }

    PrivateCups cups;
};

TEST_F(OtherCopysLock, APostWaitsThenFailsAndGoesThroughOnceTheLockIsGone)
{
    form->ADOQuery1->Append();
    form->ADOQuery1->FieldByName(QStringLiteral("品名"))->SetText(QStringLiteral("新的一行"));
    OtherCopy other(DataFile());
    other.Exec("BEGIN IMMEDIATE");

    EXPECT_GE(ClickPrint(), kLockWaitMilliseconds - 50);
    EXPECT_EQ(boxes.Texts(), QStringList{kLocked});
    EXPECT_EQ(form->ADOQuery1->State(), dsInsert);
    EXPECT_EQ(form->ADOQuery1->FieldByName(QStringLiteral("品名"))->Text(), QStringLiteral("新的一行"));
    EXPECT_EQ(StoredNames().size(), 5u);
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(form->FlatEdit2->Text(), "2024-03-08");

    other.Exec("COMMIT");
    boxes.boxes.clear();
    ClickPrint();
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    const std::vector<std::string> jobs = cups.WaitForCapturedJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_NE(PrivateCups::PdfText(jobs[0]).find("新的一行"), std::string::npos);
    EXPECT_TRUE(StoredNames().empty());
}

TEST_F(OtherCopysLock, AClearingLockedPastTheWaitSaysTheReceiptIsOutAndKeepsEveryLine)
{
    OtherCopy other(DataFile());
    other.Exec("BEGIN IMMEDIATE");

    EXPECT_GE(ClickPrint(), kLockWaitMilliseconds - 50);
    EXPECT_EQ(boxes.Texts(), QStringList{kLocked + " " + kLinesNotCleared});
    // Not one line was deleted, and the date stays as it was.
    EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    EXPECT_EQ(StoredNames().size(), 5u);
    EXPECT_EQ(form->ADOQuery1->RecordCount(), 5);
    EXPECT_EQ(form->FlatEdit2->Text(), "2024-03-08");
}

TEST_F(OtherCopysLock, AClearingOutlastsALockShorterThanTheWait)
{
    OtherCopy other(DataFile());
    other.Exec("BEGIN IMMEDIATE");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kLockWaitMilliseconds / 3));
        other.Exec("COMMIT");
    });
    ClickPrint();
    release.join();

    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_EQ(form->FlatEdit2->Text(), QDate::currentDate().toString(Qt::ISODate));
}

} // namespace

// The private cupsd ends in the middle of a run, between two receipts or while one is being
// drawn: the print fails with CUPS's message, no sale line is lost, the date is not reset,
// and once the scheduler is back the next print goes through. A scheduler that takes the
// connection and never answers (a socket nobody reads, the private cupsd frozen by SIGSTOP)
// fails the print within the bound of a request, with the window answering all the while;
// one that only pauses in the middle of its answers is waited for.

#include "ADODB.h"
#include "Application.h"
#include "BrowserStandIn.h"
#include "CupsConnection.h"
#include "FlatEdit.h"
#include "FlatSpeedButton.h"
#include "Printers.h"
#include "PausingScheduler.h"
#include "PieceWatch.h"
#include "PrivateCups.h"
#include "SilentScheduler.h"
#include "WindowFixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <optional>

namespace {

class SchedulerGone : public WindowFixture {
protected:
    SchedulerGone()
    {
        MakeDataFile({"five_sale_lines.sql"});
        StartWindow();
    }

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

    // Once the scheduler answers again.
    void ExpectTheNextPrintGoesThrough(std::size_t jobs)
    {
        boxes.boxes.clear();
        ClickPrint();
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
        EXPECT_EQ(cups.WaitForCapturedJobs(jobs).size(), jobs);
        EXPECT_TRUE(StoredNames().empty());
    }

    PrivateCups cups;
    std::optional<PieceWatch> pieceWatch;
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
    cups.Start();
    ExpectTheNextPrintGoesThrough(2);
}

TEST_F(SchedulerGone, WhileTheReceiptIsDrawn)
{
    form->FlatEdit2->SetText("2024-03-08");
    pieceWatch.emplace([this, pieces = 0](std::string_view, int) mutable {
        if (++pieces == 6)
            cups.Stop();
    });
    ClickPrint();
    pieceWatch.reset();
    ExpectNothingLost(0);
    cups.Start();
    ExpectTheNextPrintGoesThrough(1);
}

// A scheduler that answers slowly is no scheduler gone: cupsd pauses between an answer's
// header and its body while it saves its job cache, for long on a slow disk, and a receipt
// whose job it created and took is printed, not failed.
TEST_F(SchedulerGone, ASchedulerThatPausesInTheMiddleOfItsAnswersIsWaitedFor)
{
    form->FlatEdit2->SetText("2024-03-08");
    {
        PausingScheduler pausing(cups.Folder(), cups.Folder() + "/cups.sock", std::chrono::milliseconds(300));
        ClickPrint();
        EXPECT_GT(pausing.Pauses(), 0);
    }
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(cups.WaitForCapturedJobs(1).size(), 1u);
    EXPECT_TRUE(StoredNames().empty());
}

constexpr const char* kNoAnswer = "The printing system did not answer.";
// Room for a loaded machine above the bound; far below the minutes libcups waits unbounded.
constexpr auto kSlack = std::chrono::seconds(4);

// Counts what the window does while the print waits: timer ticks, each asking for a repaint,
// and the paints that follow.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(TFormMain* form) : form_(form)
    {
        connect(&ticker_, &QTimer::timeout, this, [this] {
            if (Printer()->Printing()) {
                ++ticks;
                form_->update();
            }
        });
        ticker_.start(100);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == form_ && Printer()->Printing())
            ++paints;
        return false;
    }

    int ticks = 0;
    int paints = 0;

private:
    TFormMain* form_;
    QTimer ticker_;
};

class SchedulerSilent : public SchedulerGone {
protected:
    SchedulerSilent() { form->FlatEdit2->SetText("2024-03-08"); }

    // Clicks print and waits for the click to return; how long it took.
    std::chrono::milliseconds TimedClickPrint()
    {
        QElapsedTimer clock;
        clock.start();
        ClickPrint();
        return std::chrono::milliseconds(clock.elapsed());
    }

    // Freezes the scheduler as the last piece of the receipt is drawn: the job is to be
    // handed on next.
    void FreezeAtTheEndOfTheReceipt()
    {
        pieceWatch.emplace([this](std::string_view piece, int) {
            if (piece == " \r\n")
                cups.Pause();
        });
    }

    void ExpectTheLinesKept()
    {
        EXPECT_EQ(StoredNames().size(), 5u);
        EXPECT_EQ(form->ADOQuery1->RecordCount(), 5);
        EXPECT_EQ(form->FlatEdit2->Text(), "2024-03-08");
        EXPECT_FALSE(Printer()->Printing());
    }
};

// Asking for the default printer meets silence. A second print requested meanwhile meets the
// print under way instead of asking too.
TEST_F(SchedulerSilent, ASocketThatNeverAnswersFailsWithinTheBoundWithTheWindowAnswering)
{
    {
        SilentScheduler silent(cups.Folder());
        WindowWatch watch(form);
        QTimer::singleShot(500, form, [this] { ClickPrint(); });
        const auto took = TimedClickPrint();
        EXPECT_GE(took, kCupsRequestBound - std::chrono::milliseconds(500));
        EXPECT_LT(took, kCupsRequestBound + kSlack);
        EXPECT_EQ(boxes.Texts(), QStringList({"Printing in progress.", kNoAnswer}));
        EXPECT_GT(watch.ticks, 10);
        EXPECT_GT(watch.paints, 0);
        ExpectTheLinesKept();
    }
    ExpectTheNextPrintGoesThrough(1);
}

TEST_F(SchedulerSilent, AFrozenSchedulerFailsTheJobWithinTheBoundAndTheNextPrintAfterItGoesOnWorks)
{
    FreezeAtTheEndOfTheReceipt();
    WindowWatch watch(form);
    const auto took = TimedClickPrint();
    pieceWatch.reset();
    EXPECT_LT(took, 2 * kCupsRequestBound + kSlack);
    EXPECT_EQ(boxes.Texts(), QStringList{kNoAnswer});
    EXPECT_GT(watch.ticks, 10);
    EXPECT_GT(watch.paints, 0);
    ExpectTheLinesKept();
    EXPECT_TRUE(cups.CapturedJobs().empty());

    cups.Resume();
    ExpectTheNextPrintGoesThrough(1);
}

// The close the cashier asks for while the print waits is carried out once the print has
// failed: the sale lines are cleared as every close clears them, the page opens, the program ends.
TEST_F(SchedulerSilent, ACloseSentWhileTheFrozenSchedulerIsWaitedForIsCarriedOut)
{
    BrowserStandIn browser;
    FreezeAtTheEndOfTheReceipt();
    QTimer::singleShot(1000, form, [this] { form->close(); });
    ClickPrint();
    pieceWatch.reset();
    ProcessEvents();
    EXPECT_EQ(boxes.Texts(), QStringList{kNoAnswer});
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(browser.Opened(1).size(), 1);
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_FALSE(Printer()->Printing());
}

} // namespace

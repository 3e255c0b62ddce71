// A receipt by the keyboard alone, through the private cupsd: the Enter chains, the grid's
// keys, Enter in remark 2 printing, and the focus it leaves behind.

#include "ADODB.h"
#include "DBGrid.h"
#include "FlatEdit.h"
#include "GridWindow.h"
#include "PrivateCups.h"

#include <QDate>

namespace {

class KeyboardReceipt : public GridWindow {
protected:
    PrivateCups cups;
};

TEST_F(KeyboardReceipt, FromTheDateFieldToEnterInRemarkTwo)
{
    StartWith({});
    form->FlatEdit8->SetFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focus(), form->FlatEdit2);

    Type("2024-03-08");
    Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), form->FlatEdit3);
    Type("018");
    Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), static_cast<QWidget*>(Grid()));
    for (const char* cell : {"苹果", "2", "7", "矿泉水", "12", "18"}) {
        Type(QString::fromUtf8(cell));
        Press(Qt::Key_Tab);
    }
    Click(form->FlatEdit5);
    Type("14");
    Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), form->FlatEdit6);
    Type("25");
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(Focus(), form->FlatEdit7);
    Type("谢谢惠顾");
    Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), form->FlatEdit8);
    Press(Qt::Key_Return);

    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
    const std::vector<std::string> jobs = cups.WaitForCapturedJobs(1);
    ASSERT_EQ(jobs.size(), 1u);
    const std::string text = PrivateCups::PdfText(jobs[0]);
    std::size_t at = 0;
    for (const char* token : {"2024-03-08", "018", "苹果", "2", "7", "矿泉水", "12", "18", "14", "25", "谢谢惠顾",
                              "欢迎再来"}) {
        at = text.find(token, at);
        ASSERT_NE(at, std::string::npos) << token << " missing or out of order in:\n" << text;
    }
    EXPECT_TRUE(Stored("品名").empty());
    EXPECT_TRUE(form->ADOQuery1->IsEmpty());
    EXPECT_EQ(Focus(), form->FlatEdit2);
    EXPECT_EQ(form->FlatEdit2->Text(), QDate::currentDate().toString(Qt::ISODate));
}

// The printer is chosen at the first job of a run, and each test runs in a process of its own.
TEST_F(KeyboardReceipt, EnterInRemarkTwoWithoutADefaultPrinterShowsTheErrorAndKeepsTheFocus)
{
    cups.RemoveDefault();
    StartWith();
    form->FlatEdit8->SetFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), QStringList{"There is no default printer currently selected."});
    EXPECT_EQ(Focus(), form->FlatEdit8);
    EXPECT_EQ(Stored("品名").size(), 5u);
    EXPECT_EQ(Rows(), 5);
    EXPECT_TRUE(cups.CapturedJobs().empty());
}

} // namespace

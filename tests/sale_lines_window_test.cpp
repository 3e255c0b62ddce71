// The window's connection to data.mdb beside the program, and its sale lines.

#include "ADODB.h"
#include "Application.h"
#include "FlatEdit.h"
#include "WindowFixture.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {

QString Today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

// The folder goes in unquoted, which holds only for names without characters special to a
// connection string. The fixed text around it is 113 bytes long.
QString ConnectionStringIn(const QString& folder)
{
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + folder +
           "/data.mdb;Persist Security Info=False;Jet OLEDB:Database Password=''";
}

const QString kConnectionError = QStringLiteral("提示：数据库连接出错！");

class ConnectionWindow : public WindowFixture {};

TEST_F(ConnectionWindow, OrdinaryAndChineseFoldersGiveTheStringByteForByte)
{
    for (const QString& sub : {QString("shop"), QStringLiteral("收银台/誠品")}) {
        PlaceProgramIn(sub);
        MakeDataFile();
        StartWindow();
        EXPECT_EQ(form->ADOConnection1->ConnectionString(), ConnectionStringIn(ProgramFolder()));
        // Sizes are compared in UTF-8 bytes, since a Chinese folder name has more bytes than
        // characters.
        EXPECT_EQ(form->ADOConnection1->ConnectionString().toUtf8().size(), 113 + ProgramFolder().toUtf8().size());
        EXPECT_TRUE(form->ADOConnection1->Connected()) << sub.toStdString();
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
        delete form;
        // Cleared along with the deletion, so that the global does not keep pointing at a dead
        // window when the next round starts one.
        FormMain = nullptr;
    }
}

// A semicolon separates the entries of a connection string, quotes delimit values, and outer
// blanks are easily trimmed. The five rows show that the intended file was opened, not merely that
// some connection succeeded.
TEST_F(ConnectionWindow, SemicolonAndQuoteFoldersStillConnect)
{
    for (const QString& sub : {QString("a;b"), QString("it's \"here\""), QString(" padded ")}) {
        PlaceProgramIn(sub);
        MakeDataFile({"five_sale_lines.sql"});
        StartWindow();
        EXPECT_TRUE(form->ADOConnection1->Connected()) << sub.toStdString();
        EXPECT_EQ(form->ADOQuery1->RecordCount(), 5) << sub.toStdString();
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
        delete form;
        FormMain = nullptr;
    }
}

TEST_F(ConnectionWindow, TheWorkingFolderDoesNotMatter)
{
    MakeDataFile({"five_sale_lines.sql"});
    const QString before = QDir::currentPath();
    DataFolder elsewhere;
    QFile::copy(DataFile(), elsewhere.Path());  // a decoy beside the working folder
    QDir::setCurrent(elsewhere.Path(QString()));
    // Emptying the decoy makes the two files distinguishable: opening the wrong one would give 0
    // rows instead of 5.
    OtherCopy(elsewhere.Path()).Exec("delete from xiaoshou");
    StartWindow();
    // The current folder belongs to the whole process, so it is put back before anything is
    // checked.
    QDir::setCurrent(before);
    EXPECT_EQ(form->ADOQuery1->RecordCount(), 5);
}

TEST_F(ConnectionWindow, MissingFileShowsTheBoxThenTheRetryErrorAndCreatesNothing)
{
    StartWindow();
    // Two attempts, two boxes: the program's own message for the first, the provider's error for
    // the retry. The check is fatal because both boxes are indexed below.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, kConnectionError);
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Stop);
    EXPECT_EQ(boxes.boxes[0].buttons, QStringList{"&Yes"});
    EXPECT_EQ(boxes.boxes[1].caption, Application->Title());
    EXPECT_EQ(boxes.boxes[1].text, "Could not find file '" + DataFile() + "'");

    EXPECT_EQ(form->FlatEdit2->Text(), Today());
    EXPECT_EQ(form->ActiveControl(), form->FlatEdit2);
    EXPECT_FALSE(form->ADOQuery1->Active());
    // A failed connection must not leave a new, empty database behind.
    EXPECT_FALSE(QFile::exists(DataFile()));
}

TEST_F(ConnectionWindow, BoxClosedWithoutYesGoesOnTheSame)
{
    // The answer does not steer the start: the window still retries and still shows.
    boxes.Answer(-1);
    StartWindow();
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text, kConnectionError);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ConnectionWindow, FilePutInPlaceWhileTheBoxIsUpConnectsWhenTheWindowShows)
{
    // The callback runs between the failed first attempt and the retry, so the file it creates is
    // found by the retry and no second box appears. Matching the text keeps other boxes from
    // creating it.
    boxes.WhileShown = [this](const BoxRequest& box) {
        if (box.text == kConnectionError)
            MakeDataFile({"five_sale_lines.sql"});
    };
    StartWindow();
    EXPECT_EQ(boxes.Texts(), QStringList{kConnectionError});
    EXPECT_TRUE(form->ADOConnection1->Connected());
    EXPECT_EQ(form->ADOQuery1->RecordCount(), 5);
}

TEST_F(ConnectionWindow, FilesThatAreNoDatabaseOfOursShowTheBox)
{
    // The length is passed explicitly because the header starts with a zero byte, which would
    // otherwise end the string at once. Padded with 2028 zeros it makes a 2048-byte file that has
    // the right signature and no usable content.
    const QByteArray jetHeader("\x00\x01\x00\x00Standard Jet DB\x00", 20);
    for (const QByteArray& bytes : {QByteArray("plain text, not a database\n"), jetHeader + QByteArray(2028, '\0')}) {
        MakeDataFile();
        QFile file(DataFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        StartWindow();
        ASSERT_GE(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, kConnectionError);
        EXPECT_FALSE(form->ADOConnection1->Connected());
        delete form;
        FormMain = nullptr;
        // The recorded boxes outlive the window; without this, index 0 in the next round would
        // still be the box of this one.
        boxes.boxes.clear();
    }
}

class SaleLinesWindow : public WindowFixture {};

TEST_F(SaleLinesWindow, RowsOfAnEarlierRunAreShownAtOnce)
{
    MakeDataFile({"five_sale_lines.sql"});
    StartWindow();
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(form->ADOQuery1->RecordCount(), 5);
    EXPECT_EQ(form->ADOQuery1->RecNo(), 1);
    EXPECT_EQ(form->ADOQuery1->FieldByName(QStringLiteral("品名"))->AsString(), QStringLiteral("苹果"));
    EXPECT_EQ(form->FlatEdit2->Text(), Today());
    EXPECT_EQ(form->ActiveControl(), form->FlatEdit2);
}

// Each opening has to replace the query text, not add to it, or the count would grow with every
// call. Clearing must leave the same select in place as well.
TEST_F(SaleLinesWindow, QueryTextStaysOneLineAfterManyOpens)
{
    MakeDataFile({"five_sale_lines.sql"});
    StartWindow();
    for (int i = 0; i < 5; ++i)
        form->OpenSaleLines();
    form->ClearSaleLines();
    EXPECT_EQ(form->ADOQuery1->SQL().Count(), 1);
    EXPECT_EQ(form->ADOQuery1->SQL()[0], "select * from xiaoshou");
}

// The extra row is stored after the window has opened its query, so clearing must also reach rows
// that were not there at that moment. In the round with the empty file it is the only row to
// delete.
TEST_F(SaleLinesWindow, ClearingDeletesEveryRowAndLeavesTheQueryOpenAndEmpty)
{
    for (bool empty : {true, false}) {
        MakeDataFile(empty ? std::vector<const char*>{} : std::vector<const char*>{"five_sale_lines.sql"});
        StartWindow();
        OtherCopy(DataFile()).Exec("insert into xiaoshou values ('另一个', 1, 1)");  // another copy's row
        form->ClearSaleLines();
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_TRUE(form->ADOQuery1->Active());
        EXPECT_TRUE(form->ADOQuery1->IsEmpty());
        EXPECT_TRUE(StoredNames().empty());
        delete form;
        FormMain = nullptr;
    }
}

// The row is appended and filled in but never posted, so clearing must discard it and not save it
// on the way.
TEST_F(SaleLinesWindow, APendingRowIsDroppedByTheClearing)
{
    MakeDataFile();
    StartWindow();
    form->ADOQuery1->Append();
    form->ADOQuery1->FieldByName(QStringLiteral("品名"))->SetAsString(QStringLiteral("未存"));
    form->ClearSaleLines();
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_TRUE(form->ADOQuery1->IsEmpty());
}

// Rows go one by one from the top with no rollback: the first two are gone, the third is refused,
// and the two after it are never tried. The query stays on the refused row.
TEST_F(SaleLinesWindow, ARefusedDeleteStopsTheLoopWithTheProvidersText)
{
    MakeDataFile({"five_sale_lines.sql", "keep_third_line.sql"});
    StartWindow();
    try {
        form->ClearSaleLines();
        // FAIL returns from the test instead of throwing, so the handler below does not catch it
        // and the checks after it are skipped.
        FAIL() << "the refused delete raised nothing";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "The line 第三 may not be deleted");
    }
    EXPECT_EQ(StoredNames(), (std::vector<QString>{"第三", "面包", "牛奶"}));
    EXPECT_EQ(form->ADOQuery1->FieldByName(QStringLiteral("品名"))->AsString(), QStringLiteral("第三"));
}

} // namespace

// The sale-line query: its text, walking its rows, the end-of-data flag, and how pending
// rows are posted, dropped or refused.

#include "SaleLinesFixture.h"

#include <gtest/gtest.h>

namespace {

// Drives one query over the sale lines through opening, walking, editing, inserting and deleting,
// and compares what the query shows with what the file holds. A changed row stays pending in the
// query until Post or a move writes it, while Cancel and Close drop it. OtherCopy and FileNames
// look at the file apart from the query, which is how the tests tell a pending change from a
// written one. A refusal surfaces as an exception from the call that tried to write, and
// DatabaseErrorOf turns it into text to compare.
const std::vector<QString> kFive = Names({"苹果", "矿泉水", "第三", "面包", "牛奶"});

using DatasetTest = SaleLinesFixture;

TEST_F(DatasetTest, TextIsOneLineAfterAnyNumberOfReloads)
{
    OpenOn();
    for (int i = 0; i < 5; ++i)
        Reload();
    ASSERT_EQ(query.SQL().Count(), 1);
    EXPECT_EQ(query.SQL()[0], QStringLiteral("select * from xiaoshou"));
    // Text ends each line with a newline, so even a single line carries one.
    EXPECT_EQ(query.SQL().Text(), QStringLiteral("select * from xiaoshou\n"));

    const std::string open = "ADOQuery1: Cannot perform this operation on an open dataset";
    EXPECT_EQ(DatabaseErrorOf([&] { query.SQL().Clear(); }), open);
    EXPECT_EQ(DatabaseErrorOf([&] { query.SQL().Add(QStringLiteral("x")); }), open);
    EXPECT_EQ(query.SQL().Count(), 1);
}

TEST_F(DatasetTest, OpenFetchesEveryRowAndWalksThemInOrder)
{
    OpenOn();
    EXPECT_EQ(query.State(), dsBrowse);
    EXPECT_EQ(query.RecordCount(), 5);
    EXPECT_TRUE(query.Bof());
    EXPECT_FALSE(query.Eof());
    EXPECT_EQ(Text("品名"), QStringLiteral("苹果"));
    EXPECT_EQ(Walk(), kFive);
    EXPECT_TRUE(query.Eof());
    // Eof does not mean a place beyond the rows: the walk ends with the fifth row still current
    // and readable.
    EXPECT_EQ(query.RecNo(), 5);
    EXPECT_EQ(Text("品名"), QStringLiteral("牛奶"));
    EXPECT_EQ(query.FindField(QStringLiteral("没有")), nullptr);
    EXPECT_EQ(DatabaseErrorOf([&] { query.FieldByName(QStringLiteral("没有")); }), "ADOQuery1: Field '没有' not found");
}

TEST_F(DatasetTest, ClosedAndEmptyQueries)
{
    const std::string closed = "ADOQuery1: Cannot perform this operation on a closed dataset";
    EXPECT_EQ(DatabaseErrorOf([&] { query.First(); }), closed);
    EXPECT_EQ(DatabaseErrorOf([&] { query.Next(); }), closed);
    EXPECT_EQ(DatabaseErrorOf([&] { query.Delete(); }), closed);
    EXPECT_EQ(DatabaseErrorOf([&] { query.Edit(); }), closed);
    EXPECT_NO_THROW(query.Close());

    OpenOn({});
    EXPECT_TRUE(query.IsEmpty());
    EXPECT_TRUE(query.Eof());
    query.First();
    EXPECT_TRUE(query.Eof());
    EXPECT_TRUE(Text("品名").isEmpty());
    EXPECT_EQ(DatabaseErrorOf([&] { query.Delete(); }), "ADOQuery1: Cannot perform this operation on an empty dataset");
    // The mode is what gets reported here: a browsing query refuses field changes, whether or not
    // it has rows.
    EXPECT_EQ(DatabaseErrorOf([&] { Set("品名", "x"); }), "ADOQuery1: Dataset not in edit or insert mode");
}

TEST_F(DatasetTest, EndOfDataFlagThroughTheRowSteps)
{
    OpenOn();
    query.Last();
    EXPECT_TRUE(query.Eof());
    EXPECT_EQ(Text("品名"), QStringLiteral("牛奶"));
    query.Prior();
    EXPECT_FALSE(query.Eof());
    // Moves from row 4 to row 5. The flag is set by Last or by a step that finds no further row,
    // not by arriving at the last one.
    query.MoveBy(1);
    EXPECT_FALSE(query.Eof()) << "landing on the last row is not past it";

    query.Append();
    EXPECT_TRUE(query.Eof()) << "while the appended row is pending";
    // The pending row counts at once: five fetched rows and the new one make 6, and it is current.
    EXPECT_EQ(query.RowCount(), 6);
    EXPECT_EQ(query.RecNo(), 6);
    query.Prior();  // nothing typed: the new row goes, the row before it is current
    EXPECT_EQ(query.State(), dsBrowse);
    EXPECT_EQ(query.RowCount(), 5);
    EXPECT_EQ(Text("品名"), QStringLiteral("牛奶"));

    query.Append();
    Set("品名", "新");
    query.Post();
    EXPECT_FALSE(query.Eof()) << "the appended row is posted";
    query.Next();
    EXPECT_TRUE(query.Eof());

    query.SetRecNo(2);
    // The new row takes place 2 and pushes 矿泉水 to 3; cancelling removes it, so 矿泉水 is current
    // again.
    query.Insert();
    EXPECT_FALSE(query.Eof()) << "a row inserted in the middle is not at the end";
    EXPECT_EQ(query.RecNo(), 2);
    query.Cancel();
    EXPECT_EQ(Text("品名"), QStringLiteral("矿泉水"));
}

TEST_F(DatasetTest, EditedRowIsPostedByTheNextMove)
{
    OpenOn();
    query.Next();
    query.Edit();
    Set("数量", "5");
    EXPECT_TRUE(query.Modified());
    // The typed 5 is still pending, so the file keeps 12.0 until the next move.
    EXPECT_EQ(OtherCopy(file).Column("SELECT \"数量\" FROM xiaoshou WHERE rowid = 2"), Names({"12.0"}));
    query.Next();
    EXPECT_EQ(query.State(), dsBrowse);
    EXPECT_EQ(Text("品名"), QStringLiteral("第三"));
    // The column holds floating point numbers, so 5 reads back as 5.0. The amount stays 18.0, as
    // changing a quantity does not recompute it.
    EXPECT_EQ(OtherCopy(file).Column("SELECT \"品名\" || '/' || \"数量\" || '/' || \"金额\" FROM xiaoshou WHERE rowid = 2"),
              Names({"矿泉水/5.0/18.0"}));
}

TEST_F(DatasetTest, InsertedRowIsPostedByTheMoveToTheFirstRow)
{
    OpenOn();
    query.Last();
    query.Append();
    Set("品名", "巧克力");
    Set("金额", "99.5");
    query.First();
    EXPECT_EQ(FileNames(), Names({"苹果", "矿泉水", "第三", "面包", "牛奶", "巧克力"}));
    // The quantity was not typed, so it is stored as null and not as zero or empty text.
    EXPECT_EQ(OtherCopy(file).Column("SELECT ifnull(\"数量\", 'null') || '/' || \"金额\" FROM xiaoshou WHERE rowid = 6"),
              Names({"null/99.5"}));
    EXPECT_EQ(Walk().back(), QStringLiteral("巧克力"));

    query.SetRecNo(2);
    query.Insert();
    Set("品名", "插入");
    query.Next();
    // The query shows the posted row where it was inserted, in second place, without a reload.
    EXPECT_EQ(Walk(), Names({"苹果", "插入", "矿泉水", "第三", "面包", "牛奶", "巧克力"}));
    Reload();
    EXPECT_EQ(query.RecordCount(), 7);
}

TEST_F(DatasetTest, NewRowWithNothingTypedIsDroppedNeverWritten)
{
    OpenOn();
    query.Append();
    query.First();
    EXPECT_EQ(query.RecordCount(), 5);
    query.Insert();
    // Dropping the new row already makes 苹果 current, so Next must not step on from there to 矿泉水.
    query.Next();
    EXPECT_EQ(Text("品名"), QStringLiteral("苹果")) << "the row that was below the dropped one";
    query.Insert();
    query.Edit();  // already inserting: nothing changes
    EXPECT_EQ(query.State(), dsInsert);
    query.Post();  // posted on purpose: an empty row is written
    EXPECT_EQ(FileNames().size(), 6u);

    // Closing drops a pending row with what was typed into it.
    query.Append();
    Set("品名", "未保存");
    // This move posts 未保存 as the seventh row, which leaves just the 改了 edit pending when the query
    // closes.
    query.SetRecNo(1);
    query.Edit();
    Set("品名", "改了");
    query.Close();
    EXPECT_EQ(FileNames(), Names({"苹果", "矿泉水", "第三", "面包", "牛奶", "", "未保存"}));
}

TEST_F(DatasetTest, RefusedPostKeepsTheRowPendingAndTheMoveUndone)
{
    OpenOn({"five_sale_lines.sql", "refuse_negative_amount.sql"});
    query.Next();
    query.Edit();
    Set("金额", "-1");
    // Next has to post before it can move, so the refusal comes out of Next and the query stays on
    // row 2 with -1 still typed.
    EXPECT_EQ(DatabaseErrorOf([&] { query.Next(); }), "Amounts may not be negative");
    EXPECT_EQ(query.State(), dsEdit);
    EXPECT_EQ(query.RecNo(), 2);
    EXPECT_EQ(Text("金额"), QStringLiteral("-1"));
    // The row is still in edit, so correcting the text and moving again is enough to get it
    // written.
    Set("金额", "3");
    query.Next();
    EXPECT_EQ(query.RecNo(), 3);
    EXPECT_EQ(OtherCopy(file).Column("SELECT \"金额\" FROM xiaoshou WHERE rowid = 2"), Names({"3.0"}));

    query.Append();
    Set("品名", "退货");
    Set("金额", "-2");
    EXPECT_EQ(DatabaseErrorOf([&] { query.First(); }), "Amounts may not be negative");
    EXPECT_EQ(query.State(), dsInsert);
    EXPECT_EQ(Text("品名"), QStringLiteral("退货"));
    EXPECT_EQ(FileNames().size(), 5u);
}

TEST_F(DatasetTest, ClearingLoopDeletesOneRowAtATime)
{
    OpenOn();
    query.First();
    int deletes = 0;
    // Needs no Next: each delete at the top brings the following row up, and deleting the last one
    // left sets Eof.
    while (!query.Eof()) {
        query.Delete();
        ++deletes;
    }
    EXPECT_EQ(deletes, 5);
    EXPECT_TRUE(query.IsEmpty());
    EXPECT_TRUE(FileNames().empty());
    Reload();
    EXPECT_TRUE(query.Eof());
}

TEST_F(DatasetTest, RefusedDeleteStopsTheLoopOnTheRefusedRow)
{
    OpenOn({"five_sale_lines.sql", "keep_third_line.sql"});
    query.First();
    const std::string message = DatabaseErrorOf([&] {
        // Two rows go, then the third raises, which is what ends the loop. Eof stays false on a
        // refused row, so a silent refusal would repeat forever.
        while (!query.Eof())
            query.Delete();
    });
    EXPECT_EQ(message, "The line 第三 may not be deleted");
    EXPECT_EQ(FileNames(), Names({"第三", "面包", "牛奶"}));
    EXPECT_EQ(query.State(), dsBrowse);
    EXPECT_EQ(query.RecordCount(), 3);
    EXPECT_EQ(Text("品名"), QStringLiteral("第三"));
}

TEST_F(DatasetTest, DeletingMovesToTheNextRowOrTheOneBefore)
{
    OpenOn();
    query.SetRecNo(2);
    query.Delete();
    EXPECT_EQ(Text("品名"), QStringLiteral("第三"));
    query.Last();
    query.Delete();
    // No row follows the deleted last one, so the row before becomes current, with Eof clear.
    EXPECT_EQ(Text("品名"), QStringLiteral("面包"));
    EXPECT_FALSE(query.Eof());

    query.Append();
    query.Delete();  // only drops the new row
    EXPECT_EQ(FileNames(), Names({"苹果", "第三", "面包"}));

    // The dropped row left 面包 current again, so this edits, and the delete then removes, a row
    // that is in the file.
    query.Edit();
    Set("品名", "改了");
    query.Delete();  // the row goes, its edit with it
    EXPECT_EQ(FileNames(), Names({"苹果", "第三"}));
    EXPECT_EQ(query.State(), dsBrowse);
}

TEST_F(DatasetTest, CellTextsReachTheFileOnlyAsValues)
{
    OpenOn();
    query.Edit();
    // Spliced into a statement, this text would close its quote and empty the table; it must come
    // back as a plain name with all five rows present.
    Set("品名", "'); DELETE FROM xiaoshou; --");
    query.Post();
    EXPECT_EQ(FileNames().front(), QStringLiteral("'); DELETE FROM xiaoshou; --"));
    EXPECT_EQ(FileNames().size(), 5u);
}

TEST_F(DatasetTest, TableAndColumnNamesAreQuoted)
{
    // Inside quoted names a doubled quote stands for one, so the table is sale "lines" and the
    // second column x"y. FieldByName takes the plain form, and the statements the query writes
    // must double the quotes again.
    file = folder.MakeDatabase("CREATE TABLE \"sale \"\"lines\"\"\" (\"名 1\" TEXT(10), \"x\"\"y\" INTEGER);");
    connection.SetConnectionString(ConnectionStringFor(file));
    query.SQL().Add(QStringLiteral("SELECT * FROM \"sale \"\"lines\"\"\";"));
    query.Open();
    query.Append();
    query.FieldByName(QStringLiteral("名 1"))->SetText(QStringLiteral("a"));
    query.FieldByName(QStringLiteral("x\"y"))->SetText(QStringLiteral("7"));
    query.Post();
    // Posting a new row, posting an edit and deleting each write to the file, so the quoting is
    // tried in all three.
    query.Edit();
    query.FieldByName(QStringLiteral("x\"y"))->SetText(QStringLiteral("8"));
    query.Post();
    EXPECT_EQ(OtherCopy(file).Column("SELECT \"名 1\" || \"x\"\"y\" FROM \"sale \"\"lines\"\"\""), Names({"a8"}));
    query.Delete();
    EXPECT_TRUE(OtherCopy(file).Column("SELECT * FROM \"sale \"\"lines\"\"\"").empty());
}

TEST_F(DatasetTest, OtherCommandsAreReadOnlyAndOnlyQueriesRun)
{
    OpenOn();
    query.Close();
    query.SQL().Clear();
    // A column list and a condition make the result read-only, unlike a plain select * from one
    // table, which the other tests edit.
    query.SQL().Add(QStringLiteral("select \"品名\" from xiaoshou where \"数量\" > 1"));
    query.Open();
    EXPECT_EQ(Walk(), Names({"苹果", "矿泉水", "面包"}));
    EXPECT_FALSE(query.CanModify());
    EXPECT_EQ(DatabaseErrorOf([&] { query.Edit(); }), "ADOQuery1: Cannot modify a read-only dataset");

    query.Close();
    query.SQL().Clear();
    query.SQL().Add(QStringLiteral("delete from xiaoshou"));
    // The refusal must come before the command takes effect: the file still has its five rows
    // afterwards.
    EXPECT_EQ(DatabaseErrorOf([&] { query.Open(); }), "The command text does not return a result set");
    EXPECT_EQ(FileNames().size(), 5u);
    query.SQL().Clear();
    EXPECT_EQ(DatabaseErrorOf([&] { query.Open(); }), "The command text is empty");
}

// A control holding an edit of its own, as a grid's cell editor does.
class CellEditor : public TDataSetObserver {
public:
    // Keeps a reference to the dataset and registers with it, so the editor must be destroyed
    // before the dataset.
    CellEditor(TDataSet& dataSet, const char* fieldName) : dataSet_(dataSet), fieldName_(QString::fromUtf8(fieldName))
    {
        dataSet_.AddObserver(this);
    }
    ~CellEditor() override { dataSet_.RemoveObserver(this); }

    QString text;
    int writes = 0;

private:
    void UpdateRecord() override
    {
        // Counted before SetText, which raises on text that is no number, so a failed write counts
        // too.
        ++writes;
        dataSet_.FieldByName(fieldName_)->SetText(text);
    }

    TDataSet& dataSet_;
    QString fieldName_;
};

TEST_F(DatasetTest, SettlingWritesTheEditorsTextFirst)
{
    OpenOn();
    CellEditor editor(query, "数量");
    query.Edit();
    editor.text = QStringLiteral("9");
    // Next asks the editor for its text before posting, so 9 is written although no field was set
    // directly.
    query.Next();
    EXPECT_EQ(editor.writes, 1);
    EXPECT_EQ(OtherCopy(file).Column("SELECT \"数量\" FROM xiaoshou WHERE rowid = 1"), Names({"9.0"}));

    query.Edit();
    editor.text = QStringLiteral("abc");
    // The error from the editor's SetText passes out through Next, before any post or move, so row
    // 2 stays in edit.
    EXPECT_EQ(DatabaseErrorOf([&] { query.Next(); }), "'abc' is not a valid floating point value for field '数量'");
    EXPECT_EQ(query.State(), dsEdit);
    EXPECT_EQ(query.RecNo(), 2);

    // A move on a browsing query asks nothing of the editor.
    editor.text = QStringLiteral("4");
    query.Cancel();
    query.Next();
    // The two are the 9 and the refused abc; neither Cancel nor the move after it asked for the 4.
    EXPECT_EQ(editor.writes, 2);
}

}

// The data source: typing starts an edit, and the dataset's news reach its links.

#include "DataSource.h"
#include "SaleLinesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts a data source between the sale-line query and a link that records the notifications it
// hears, then checks what passes both ways. Edits asked of the source reach the query when the
// source allows them, and the query's news come back to the link in an order the tests compare
// word for word. A test that compares the list clears it after opening, so the opening's own news
// stay out.
class RecordingLink : public TDataSetObserver {
public:
    std::vector<std::string> heard;
    std::function<void()> onUpdateRecord;

private:
    void StateChanged() override { heard.push_back("state"); }
    void DataSetChanged() override { heard.push_back("rows"); }
    void CurrentChanged() override { heard.push_back("current"); }
    void RecordChanged(TField* field) override
    {
        heard.push_back(field ? "field " + field->FieldName().toStdString() : "record");
    }
    void UpdateRecord() override
    {
        heard.push_back("update");
        if (onUpdateRecord)
            onUpdateRecord();
    }
};

class DataSourceTest : public SaleLinesFixture {
protected:
    DataSourceTest()
    {
        source.SetDataSet(&query);
        source.AddDataLink(&link);
    }
    // Unhooks the link while both members still live; link is declared after source, so it is
    // destroyed first.
    ~DataSourceTest() override { source.RemoveDataLink(&link); }

    TDataSource source;
    RecordingLink link;
};

TEST_F(DataSourceTest, TypingEditsTheCurrentRowWhenAutoEditAllows)
{
    EXPECT_EQ(source.State(), dsInactive);
    // On a closed query this does nothing, whereas query.Edit() itself raises an error.
    source.Edit();
    OpenOn();
    EXPECT_TRUE(source.AutoEdit());
    source.Edit();
    EXPECT_EQ(source.State(), dsEdit);
    query.Cancel();

    source.SetAutoEdit(false);
    source.Edit();
    EXPECT_EQ(query.State(), dsBrowse);

}

TEST_F(DataSourceTest, TypingInAnEmptyTableStartsANewRow)
{
    OpenOn({});
    source.Edit();
    EXPECT_EQ(query.State(), dsInsert);
    EXPECT_EQ(query.RowCount(), 1);
}

TEST_F(DataSourceTest, LinksHearTheDataSetAndWriteTheirEditBeforeThePost)
{
    OpenOn();
    link.heard.clear();
    std::vector<QString> fileWhenAsked;
    link.onUpdateRecord = [&] {
        // Runs inside Next, before the post: the file still holds 苹果 here, and the text set now is
        // what gets written.
        fileWhenAsked = OtherCopy(file).Column("SELECT \"品名\" FROM xiaoshou WHERE rowid = 1");
        Set("品名", "编辑");
    };
    source.Edit();
    query.Next();
    EXPECT_EQ(fileWhenAsked, Names({"苹果"}));
    EXPECT_EQ(OtherCopy(file).Column("SELECT \"品名\" FROM xiaoshou WHERE rowid = 1"), Names({"编辑"}));
    // Edit gives the first state; Next gives the update, the callback's field change, the return
    // to browsing and the move.
    EXPECT_EQ(link.heard,
              (std::vector<std::string>{"state", "update", "field 品名", "state", "record", "current"}));

    link.heard.clear();
    query.Close();
    EXPECT_EQ(link.heard, (std::vector<std::string>{"state", "rows"}));
}

TEST_F(DataSourceTest, DisabledSourceShowsAClosedDataSetAndRelaysNothing)
{
    OpenOn();
    source.SetEnabled(false);
    EXPECT_EQ(source.State(), dsInactive);
    link.heard.clear();
    source.Edit();
    query.Next();
    EXPECT_EQ(query.State(), dsBrowse);
    EXPECT_TRUE(link.heard.empty());

    source.SetEnabled(true);
    EXPECT_EQ(link.heard, (std::vector<std::string>{"state", "rows"}));
    EXPECT_EQ(source.State(), dsBrowse);
}

TEST_F(DataSourceTest, EitherSideMayGoFirst)
{
    OpenOn();
    {
        TDataSource shortLived;
        // The Next below would notify a dead source if this one had not detached when its block
        // ended.
        shortLived.SetDataSet(&query);
    }
    query.Next();

    auto dataSet = std::make_unique<TADOQuery>();
    source.SetDataSet(dataSet.get());
    // Here the dataset goes first, so the source has to let go of its pointer.
    dataSet.reset();
    EXPECT_EQ(source.DataSet(), nullptr);
    EXPECT_EQ(source.State(), dsInactive);
}

}

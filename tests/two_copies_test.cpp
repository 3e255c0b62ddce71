// Two programs on one data file: a write waits a short while for the other's lock, and a
// row the other has deleted can no longer be changed.

#include "DataFile.h"
#include "SaleLinesFixture.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using TwoCopiesTest = SaleLinesFixture;

TEST_F(TwoCopiesTest, WriteFailsAfterAShortWaitForTheOthersLockAndSucceedsOnceItIsGone)
{
    OpenOn();
    OtherCopy other(file);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, before anything is written.
    other.Exec("BEGIN IMMEDIATE");
    query.Edit();
    Set("数量", "4");

    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(DatabaseErrorOf([&] { query.Post(); }), "database is locked");
    // The 50 ms of slack allow for small differences between the two clocks.
    EXPECT_GE(waited.elapsed(), kLockWaitMilliseconds - 50);
    EXPECT_EQ(query.State(), dsEdit);
    EXPECT_EQ(Text("数量"), QStringLiteral("4"));
    EXPECT_EQ(DatabaseErrorOf([&] { query.Delete(); }), "database is locked");
    EXPECT_EQ(query.RecordCount(), 5);

    other.Exec("COMMIT");
    // The failed Post kept the edit and its text, so it can be repeated without setting the field
    // again.
    query.Post();
    EXPECT_EQ(OtherCopy(file).Column("SELECT \"数量\" FROM xiaoshou WHERE rowid = 1"), Names({"4.0"}));
    query.Delete();
    EXPECT_EQ(FileNames().size(), 4u);
}

TEST_F(TwoCopiesTest, RowTheOtherDeletedCannotBeChanged)
{
    OpenOn();
    OtherCopy(file).Exec("DELETE FROM xiaoshou WHERE rowid IN (1, 2)");
    const std::string gone = "The row no longer exists in table 'xiaoshou'; another user may have deleted it";

    query.Edit();
    Set("数量", "4");
    // Next posts the pending edit before it moves, so the error for row 1 comes out here.
    EXPECT_EQ(DatabaseErrorOf([&] { query.Next(); }), gone);
    EXPECT_EQ(query.State(), dsEdit);
    query.Cancel();
    // With the edit cancelled, Next reaches row 2, which is also gone from the file but still
    // among the query's five rows.
    query.Next();
    EXPECT_EQ(DatabaseErrorOf([&] { query.Delete(); }), gone);
    EXPECT_EQ(Text("品名"), QStringLiteral("矿泉水"));
    EXPECT_EQ(query.RecordCount(), 5);
}

TEST_F(TwoCopiesTest, RowsTheOtherPostedShowAfterAReloadAndAreClearedWithTheRest)
{
    OpenOn();
    OtherCopy(file).Exec("INSERT INTO xiaoshou (\"品名\") VALUES ('别处')");
    // The query still shows the rows it read when it was opened; the sixth appears after Reload.
    EXPECT_EQ(Walk().size(), 5u);
    Reload();
    EXPECT_EQ(Walk().back(), QStringLiteral("别处"));
    query.First();
    while (!query.Eof())
        query.Delete();
    EXPECT_TRUE(FileNames().empty());
}

}

// The sale-line grid on the real window: its columns, colours, fonts and indicator, and
// how the cashier's edits in it reach the row and the table.

#include "ADODB.h"
#include "DBGrid.h"
#include "FlatEdit.h"
#include "GridWindow.h"
#include "InplaceEdit.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QImage>

namespace {

// Each test loads its sale lines with StartWith or StartWithSchema, which has to come before
// anything touches the form, then sends keys, text or clicks and compares several views of the
// result. Text travels in two steps: from the editor into the row when the cell is left, and from
// the row into the table when the row is left. Cell() shows the first step, Stored() the second,
// and the state of ADOQuery1 tells whether a change is still pending. A new X in Cell() beside the
// old text in Stored() therefore means written but not posted.
const QString kApple = QStringLiteral("苹果");

QStringList Titles(TDBGrid* grid)
{
    QStringList titles;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        titles << grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return titles;
}

QString Shown(TDBGrid* grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

class GridColumns : public GridWindow {};

TEST_F(GridColumns, ThreeColumnsBoundByNameWhateverElseTheTableHolds)
{
    StartWithSchema("extra_columns.sql");
    EXPECT_EQ(Titles(Grid()), (QStringList{"品名", "数量", "金额"}));
    // The size has to be asserted, not just expected, because the next lines index the vector up
    // to 2.
    ASSERT_EQ(Grid()->Columns().size(), 3u);
    EXPECT_EQ(Grid()->Columns()[0].Width, 218);
    EXPECT_EQ(Grid()->Columns()[1].Width, 100);
    EXPECT_EQ(Grid()->Columns()[2].Width, 130);
    EXPECT_EQ(Shown(Grid(), 1, 0), QStringLiteral("矿泉水"));
    EXPECT_EQ(Shown(Grid(), 1, 1), "12");
    EXPECT_EQ(Shown(Grid(), 0, 2), "7.5");
}

TEST_F(GridColumns, NumbersStandRightAndTextLeftInTheCellsAndTheEditor)
{
    StartWithSchema("extra_columns.sql");
    // The role's value combines horizontal and vertical flags in one int. The mask drops the
    // vertical part, so a change of vertical centring does not break the comparison.
    auto alignment = [this](int column) {
        return Qt::Alignment(Grid()->model()->index(0, column).data(Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(0), Qt::AlignLeft);
    EXPECT_EQ(alignment(1), Qt::AlignRight);
    EXPECT_EQ(alignment(2), Qt::AlignRight);
    // Column 1 is the quantity. F2 opens the editor there, so its own alignment is compared with
    // that of the cell it covers.
    Grid()->SetSelectedIndex(1);
    Press(Qt::Key_F2);
    EXPECT_EQ(Editor()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(GridColumns, AMissingFieldLeavesItsColumnEmptyTitledWithItsName)
{
    StartWithSchema("without_quantity.sql");
    EXPECT_EQ(Titles(Grid()), (QStringList{"品名", "数量", "金额"}));
    // The column without a field keeps its place and shows empty text, so the amount stays at
    // index 2 instead of moving up to 1.
    EXPECT_EQ(Shown(Grid(), 0, 1), "");
    EXPECT_EQ(Shown(Grid(), 0, 2), "7");

    // Tab steps over the column without a field, from 0 straight to 2, but Left can still reach
    // it. A 5 typed there must neither appear in the editor nor start an edit; the text column 0
    // would have accepted it.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Grid()->SelectedIndex(), 2);
    Press(Qt::Key_Left);
    Type("5");
    EXPECT_EQ(Editor()->text(), "");
    EXPECT_EQ(form->ADOQuery1->State(), dsBrowse);
}

class GridLook : public GridWindow {
protected:
    // grab() renders the grid with its headers and viewport into one picture, so pixel positions
    // have to be in the grid's own coordinates.
    QImage Picture() const { return Grid()->grab().toImage(); }
    // A point of the grid, from a point of its viewport.
    QPoint InGrid(QPoint viewportPoint) const { return Grid()->viewport()->mapTo(Grid(), viewportPoint); }
    // The row headers are a child widget with coordinates of their own. sectionViewportPosition()
    // already allows for scrolling, and mapTo() then shifts the corner into the grid's
    // coordinates, where Picture() can be read.
    QRect IndicatorCell(int row) const
    {
        QHeaderView* indicator = Grid()->verticalHeader();
        const QPoint origin = indicator->mapTo(Grid(), QPoint(0, indicator->sectionViewportPosition(row)));
        return QRect(origin, QSize(indicator->width(), indicator->sectionSize(row)));
    }
    // Counts the pixels that differ from the background. The outermost line of pixels on each side
    // is left out so that cell borders are not taken for ink: in an area 10 high with its top at
    // 0, bottom() is 9 and y runs from 1 to 8.
    static int InkIn(const QImage& picture, const QRect& area, const QColor& background)
    {
        int ink = 0;
        for (int y = area.top() + 1; y < area.bottom(); ++y)
            for (int x = area.left() + 1; x < area.right(); ++x)
                ink += picture.pixelColor(x, y) != background;
        return ink;
    }
};

TEST_F(GridLook, FixedCellsInTheFixedColourCellsInTheWindowColourAllInTheFieldFont)
{
    StartWith();
    const QColor fixed(119, 187, 255);
    EXPECT_EQ(Grid()->FixedColor(), fixed);
    const QImage picture = Picture();
    QHeaderView* titles = Grid()->horizontalHeader();
    // Samples the first title 200 pixels from its left edge, near the right end of its 218, to hit
    // the fill and not the letters of the title.
    const QPoint titleEnd = titles->mapTo(Grid(), QPoint(titles->sectionPosition(0) + 200, titles->height() / 2));
    EXPECT_EQ(picture.pixelColor(titleEnd), fixed);
    // Row 3 is not the current row, so its indicator cell carries no mark. Two pixels inwards
    // keeps the sample off the border line.
    EXPECT_EQ(picture.pixelColor(IndicatorCell(3).topLeft() + QPoint(2, 2)), fixed);
    const QRect cell = Grid()->visualRect(Grid()->model()->index(3, 0));
    // The text stands left in column 0, so a point just inside the top right corner shows the
    // plain cell colour.
    EXPECT_EQ(picture.pixelColor(InGrid(cell.topRight() + QPoint(-3, 3))), Grid()->palette().color(QPalette::Base));
    // Comparing with the application's default palette shows that the grid has not replaced the
    // window colour by one of its own.
    EXPECT_EQ(Grid()->palette().color(QPalette::Base), QPalette().color(QPalette::Base));

    EXPECT_EQ(Grid()->font().pixelSize(), 16);
    EXPECT_EQ(titles->font(), Grid()->font());
    EXPECT_EQ(Editor()->font(), Grid()->font());
}

TEST_F(GridLook, TheIndicatorMarksTheCurrentRowAndWhetherItIsEditedOrNew)
{
    StartWith();
    Press(Qt::Key_Down);
    const QColor fixed = Grid()->FixedColor();
    // Takes a fresh picture at each call, so the three images below show the same indicator cell
    // at successive moments.
    auto mark = [this](int row) { return Picture().copy(IndicatorCell(row)); };
    const QImage browsing = mark(1);
    // Ink in row 1 alone is not enough: row 0 was current before the Down key, and its old mark
    // has to be gone.
    EXPECT_GT(InkIn(Picture(), IndicatorCell(1), fixed), 0);
    EXPECT_EQ(InkIn(Picture(), IndicatorCell(0), fixed), 0);
    EXPECT_EQ(InkIn(Picture(), IndicatorCell(2), fixed), 0);

    // Typing puts row 1 into dsEdit. Insert then posts it and opens the new row at the same index,
    // so the same cell can be compared for browsing, editing and inserting.
    Type("X");
    const QImage editing = mark(1);
    Press(Qt::Key_Insert);
    const QImage inserting = mark(1);
    EXPECT_NE(browsing, editing);
    EXPECT_NE(browsing, inserting);
    EXPECT_NE(editing, inserting);
}

class GridEditing : public GridWindow {};

TEST_F(GridEditing, TypingIntoAnEmptyTableStartsANewRow)
{
    StartWith({});
    // The model shows one row although the table is empty, which gives the cashier a cell to type
    // into. The typed letter turns that row into the pending insert; it does not add a second one.
    EXPECT_EQ(Grid()->model()->rowCount(), 1);
    Type("a");
    EXPECT_EQ(form->ADOQuery1->State(), dsInsert);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Editor()->text(), "a");
}

TEST_F(GridEditing, TheEditorTakesNoMoreCharactersThanTheTextFieldsSize)
{
    StartWithSchema("short_item_names.sql");
    // The limit counts characters, not bytes: four of the five typed characters stay and the last
    // one is dropped.
    Type(QStringLiteral("红富士苹果"));
    EXPECT_EQ(Editor()->text(), QStringLiteral("红富士苹"));
    Press(Qt::Key_Tab);
    // The limit belongs to the text field. After Tab the editor serves a number column and has to
    // take all twelve digits, so a limit left over from the item would show here.
    Type("123456789012");
    EXPECT_EQ(Editor()->text(), "123456789012");
}

TEST_F(GridEditing, AnotherRowByMousePostsTheChangedRowAnotherColumnPostsNothing)
{
    StartWith();
    Type("X");
    // A click in the same row ends the cell's editing: the text goes into the row, while the table
    // still holds the old name.
    ClickCell(0, 2);
    EXPECT_EQ(Grid()->SelectedIndex(), 2);
    EXPECT_EQ(Cell("品名"), "X");
    EXPECT_EQ(Stored("品名")[0], kApple);
    EXPECT_FALSE(EditorOpen());

    // A click in row 2 leaves row 0, and that is what posts it. The result is read with Stored(),
    // because Cell() now looks at another row.
    ClickCell(2, 1);
    EXPECT_EQ(CurrentRow(), 2);
    EXPECT_EQ(Grid()->SelectedIndex(), 1);
    EXPECT_EQ(Stored("品名")[0], "X");
    EXPECT_EQ(form->ADOQuery1->State(), dsBrowse);
}

TEST_F(GridEditing, AClickOnTheCurrentCellOpensTheEditorOverItWithoutSelecting)
{
    StartWith();
    // The first click only makes the cell current; the second one, on the cell that is now
    // current, opens the editor.
    ClickCell(2, 1);
    EXPECT_FALSE(EditorOpen());
    ClickCell(2, 1);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->geometry(), Grid()->visualRect(Grid()->model()->index(2, 1)));
    EXPECT_EQ(Focus(), Editor());
    EXPECT_EQ(Editor()->text(), "1");
    // Without a selection the next typed character joins the text instead of replacing it. Opening
    // the editor is not an edit yet, so the query stays in dsBrowse.
    EXPECT_FALSE(Editor()->hasSelectedText());
    EXPECT_EQ(form->ADOQuery1->State(), dsBrowse);
}

TEST_F(GridEditing, LeavingTheGridWritesTheTextButPostsNothing)
{
    StartWith();
    Type("X");
    Click(form->FlatEdit5);
    EXPECT_EQ(Focus(), form->FlatEdit5);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Cell("品名"), "X");
    EXPECT_EQ(form->ADOQuery1->State(), dsEdit);
    EXPECT_EQ(Stored("品名")[0], kApple);

    // Shift+Tab from FlatEdit5 comes back to the grid with the edit still pending. Only Down,
    // which leaves the row, posts the X.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Grid());
    EXPECT_FALSE(EditorOpen());
    Press(Qt::Key_Down);
    EXPECT_EQ(Stored("品名")[0], "X");
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join('|').toStdString();
}

TEST_F(GridEditing, LeavingTheGridDropsAnUntouchedNewRowAndKeepsATypedOne)
{
    StartWith();
    // Ctrl+End goes to the last of the five rows, and Down from there opens a sixth, still
    // untouched.
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Down);
    ASSERT_EQ(Rows(), 6);
    // Leaving the grid cancels the insert because nothing was typed into it, so the count falls
    // from 6 back to 5.
    Click(form->FlatEdit5);
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(form->ADOQuery1->State(), dsBrowse);

    // After the cancelled insert a single Down opens a new row again. This time text is typed, so
    // the row survives the loss of focus: Rows() counts it as the sixth, while the table still has
    // five.
    Grid()->SetFocus();
    Press(Qt::Key_Down);
    Type(QStringLiteral("面包"));
    Click(form->FlatEdit6);
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(form->ADOQuery1->State(), dsInsert);
    EXPECT_EQ(Cell("品名"), QStringLiteral("面包"));
    EXPECT_EQ(Stored("品名").size(), 5u);
}

TEST_F(GridEditing, TheFirstRowMoveWritesTheTextStillInTheEditor)
{
    StartWith({});
    Type(kApple);
    // The move comes from code and not from a key, with the editor still open. The typed text has
    // to reach the row before the move posts it, or the table would not get it.
    form->ADOQuery1->First();
    EXPECT_EQ(Stored("品名"), std::vector<QString>{kApple});
    EXPECT_FALSE(form->ADOQuery1->Eof());
    EXPECT_EQ(Cell("品名"), kApple);
}

TEST_F(GridEditing, ReloadingTheSaleLinesDropsTheRowAndTheEditorsText)
{
    StartWith();
    Type("X");
    // Reloading discards both pending stages, the text in the editor and the edit of the row, and
    // neither may be posted on the way. Typing Y afterwards shows that the grid still accepts
    // input.
    form->OpenSaleLines();
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Focus(), Grid());
    EXPECT_EQ(Cell("品名"), kApple);
    EXPECT_EQ(Stored("品名")[0], kApple);
    Type("Y");
    EXPECT_EQ(Editor()->text(), "Y");
}

TEST_F(GridEditing, AnInputMethodsCommittedTextIsTypedIntoTheCell)
{
    StartWith();
    // The event has no preedit text, only a commit string, and it arrives while the grid itself
    // has the focus.
    QInputMethodEvent pear(QString(), {});
    pear.setCommitString(QStringLiteral("梨子"));
    QApplication::sendEvent(Focus(), &pear);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->text(), QStringLiteral("梨子"));
    QInputMethodEvent more(QString(), {});
    more.setCommitString(QStringLiteral("汁"));
    // Focus() is asked again because the first event opened the editor. The second commit goes
    // there and is appended: 梨子 and 汁 give 梨子汁.
    QApplication::sendEvent(Focus(), &more);
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell("品名"), QStringLiteral("梨子汁"));
}

TEST_F(GridEditing, ARefusedPostKeepsTheRowPendingAndTheCashierWhereHeWas)
{
    // The second script makes the database refuse negative amounts, so the failure comes from the
    // post and not from the editor's own check of the text.
    StartWith({"five_sale_lines.sql", "refuse_negative_amount.sql"});
    Grid()->SetSelectedIndex(2);
    Type("-5");
    Press(Qt::Key_Down);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.contains("negative")) << boxes.boxes[0].text.toStdString();
    // After the refusal the row stays current, in dsEdit and with -5 in it, so the cashier can
    // correct it instead of typing it anew.
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(form->ADOQuery1->State(), dsEdit);
    EXPECT_EQ(Cell("金额"), "-5");

    // Ctrl+A selects the refused text so that the 5 replaces it; without it the old minus sign
    // could remain.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("5");
    Press(Qt::Key_Down);
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(Stored("金额")[0], "5.0");
}

TEST_F(GridEditing, TheColumnMoveIsLimitedToTheColumnsAndPostsNothing)
{
    StartWith();
    Type("X");
    // Out-of-range indexes are brought to the nearest column, 7 to 2 and -3 to 0. The move still
    // closes the editor and writes its text into the row, as a move to a valid column would.
    Grid()->SetSelectedIndex(7);
    EXPECT_EQ(Grid()->SelectedIndex(), 2);
    EXPECT_FALSE(EditorOpen());
    Grid()->SetSelectedIndex(-3);
    EXPECT_EQ(Grid()->SelectedIndex(), 0);
    EXPECT_EQ(Cell("品名"), "X");
    EXPECT_EQ(form->ADOQuery1->State(), dsEdit);
    EXPECT_EQ(Stored("品名")[0], kApple);
}

} // namespace

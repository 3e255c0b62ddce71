// The keyboard in the receipt window: Enter along the fields and across the grid's columns,
// the grid's own keys for cells and rows, and the keys that must do nothing.

#include "ADODB.h"
#include "DBGrid.h"
#include "FlatEdit.h"
#include "GridWindow.h"
#include "InplaceEdit.h"

#include <QApplication>
#include <QClipboard>

namespace {

// The item in the first row of the data that StartWith() sets up.
const QString kApple = QStringLiteral("苹果");

class EnterInTheGrid : public GridWindow {};

TEST_F(EnterInTheGrid, AtTheAmountTheTypedTextGoesIntoTheFieldAndNothingElseHappens)
{
    StartWith();
    Grid()->SetSelectedIndex(2);
    Type("12.5");
    ASSERT_TRUE(EditorOpen());
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell("金额"), "12.5");
    // Unlike Enter in the item column, Enter here leaves the editor open and the column where it
    // is.
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->text(), "12.5");
    EXPECT_EQ(Grid()->SelectedIndex(), 2);
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(Rows(), 5);
    // The row now holds a change that hasn't been saved: Cell reads 12.5 while the file still has
    // 7.0.
    EXPECT_EQ(form->ADOQuery1->State(), dsEdit);
    EXPECT_EQ(Stored("金额")[0], "7.0");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EnterInTheGrid, AtTheItemTheTextGoesIntoTheRowAndTheQuantityIsSelected)
{
    StartWith();
    Type("梨");
    Press(Qt::Key_Return);
    EXPECT_EQ(Cell("品名"), QStringLiteral("梨"));
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Grid()->SelectedIndex(), 1);
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(Focus(), Grid());
    // Moving to the next column doesn't leave the row, so the file keeps the old item.
    EXPECT_EQ(Stored("品名")[0], kApple);
}

TEST_F(EnterInTheGrid, FromTheCashierFieldTheGridGetsTheFocusAndOnlyTheNextEnterMoves)
{
    StartWith();
    form->FlatEdit3->SetFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(Focus(), Grid());
    EXPECT_EQ(form->ActiveControl(), Grid());
    EXPECT_FALSE(EditorOpen());
    // The Enter that brings the focus must not act a second time in the grid, or column 1 would be
    // selected already.
    EXPECT_EQ(Grid()->SelectedIndex(), 0);
    Press(Qt::Key_Return);
    EXPECT_EQ(Grid()->SelectedIndex(), 1);
}

TEST_F(EnterInTheGrid, StopsAtTheLastColumn)
{
    StartWith();
    // Three columns need two moves, 0 to 1 to 2. The other two presses must neither go on to a new
    // row nor open the editor.
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_Return);
    EXPECT_EQ(Grid()->SelectedIndex(), 2);
    EXPECT_EQ(Rows(), 5);
    EXPECT_FALSE(EditorOpen());
}

// One key press and whether it counts as Enter in an edit field and in the grid, which don't agree
// for every key.
struct EnterKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool movesInAField;
    bool movesInTheGrid;
};

// Googletest finds this through the parameter's namespace and prints the name in failure messages
// instead of raw bytes.
void PrintTo(const EnterKey& key, std::ostream* out)
{
    *out << key.name;
}

class EnterForms : public GridWindow, public ::testing::WithParamInterface<EnterKey> {};

TEST_P(EnterForms, MoveTheFocusInAFieldAndTheColumnInTheGrid)
{
    const EnterKey& k = GetParam();
    StartWith();
    form->FlatEdit2->SetFocus();
    Press(k.key, k.modifiers);
    EXPECT_EQ(Focus(), k.movesInAField ? static_cast<QWidget*>(form->FlatEdit3) : form->FlatEdit2);

    Grid()->SetFocus();
    Press(k.key, k.modifiers);
    EXPECT_EQ(Grid()->SelectedIndex(), k.movesInTheGrid ? 1 : 0);
    EXPECT_FALSE(EditorOpen());
    // The row isn't in edit state, so the key only moved and typed nothing.
    EXPECT_EQ(form->ADOQuery1->State(), dsBrowse);
}

// Ctrl+M produces character 13, the same as Enter. The grid takes it as Enter and a field doesn't;
// with Ctrl+Enter it is the other way round.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterForms,
    ::testing::Values(EnterKey{"Enter", Qt::Key_Return, Qt::NoModifier, true, true},
                      EnterKey{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true, true},
                      EnterKey{"ShiftEnter", Qt::Key_Return, Qt::ShiftModifier, true, true},
                      EnterKey{"CtrlEnter", Qt::Key_Return, Qt::ControlModifier, true, false},
                      EnterKey{"CtrlM", Qt::Key_M, Qt::ControlModifier, false, true}),
    [](const ::testing::TestParamInfo<EnterKey>& info) { return std::string(info.param.name); });

class RowSteps : public GridWindow {};

TEST_F(RowSteps, TabPastTheLastColumnOpensOneNewRowThatTabbingThroughDoesNotDouble)
{
    StartWith();
    Press(Qt::Key_End, Qt::ControlModifier);
    Grid()->SetSelectedIndex(2);
    Press(Qt::Key_Tab);
    // Tab from the last column of the last row, row 4 counted from 0, adds row 5 and starts at its
    // first column.
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(CurrentRow(), 5);
    EXPECT_EQ(form->ADOQuery1->State(), dsInsert);
    EXPECT_EQ(Grid()->SelectedIndex(), 0);

    // The third Tab leaves the last column of a new row that is still untouched, so it goes back
    // to column 0 of the same row instead of adding a seventh.
    for (int column : {1, 2, 0}) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Grid()->SelectedIndex(), column);
        EXPECT_EQ(CurrentRow(), 5);
    }
    EXPECT_EQ(Rows(), 6);
    // The new row exists only in the dataset; the file still has five.
    EXPECT_EQ(Stored("品名").size(), 5u);
}

TEST_F(RowSteps, DownOnAnUntouchedNewLastRowDoesNothingAndUpRemovesIt)
{
    StartWith();
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Down);
    ASSERT_EQ(Rows(), 6);
    // The first Down added a row. A second one from that empty row must not add another.
    Press(Qt::Key_Down);
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(CurrentRow(), 5);
    // Leaving the untouched row upwards discards it, so the count is back at five and the cursor
    // is on the old last row.
    Press(Qt::Key_Up);
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(CurrentRow(), 4);
    EXPECT_EQ(form->ADOQuery1->State(), dsBrowse);
    EXPECT_EQ(Cell("品名"), QStringLiteral("牛奶"));
}

TEST_F(RowSteps, TypedRowsAreInTheFileOnceTheRowIsLeft)
{
    // Starts with an empty table; typing alone is enough to begin the first row.
    StartWith({});
    Type(kApple);
    Press(Qt::Key_Tab);
    Type("2");
    Press(Qt::Key_Tab);
    Type("7.5");
    // The third cell is still being typed, so nothing of the row is in the file yet.
    EXPECT_TRUE(Stored("品名").empty());
    // Tab past the last column saves the row and opens the next, hence two rows in the grid and
    // one in the file.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Stored("品名"), std::vector<QString>{kApple});
    // The quantity was typed as 2 and reads back as a floating point number.
    EXPECT_EQ(Stored("数量"), std::vector<QString>{"2.0"});
    EXPECT_EQ(Stored("金额"), std::vector<QString>{"7.5"});
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(form->ADOQuery1->State(), dsInsert);

    Type(QStringLiteral("面包"));
    // Down closes the editor, saves the second row with only its item filled in, and opens a
    // third.
    Press(Qt::Key_Down);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Stored("品名"), (std::vector<QString>{kApple, QStringLiteral("面包")}));
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Grid()->SelectedIndex(), 0);
}

TEST_F(RowSteps, ShiftTabBeforeTheFirstColumnGoesToTheRowAboveAtTheAmount)
{
    StartWith();
    Press(Qt::Key_Down);
    Type("X");
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(Grid()->SelectedIndex(), 2);
    // Going back past the first column leaves row 1, and leaving it saves the text just typed.
    EXPECT_EQ(Stored("品名")[1], "X");
}

TEST_F(RowSteps, PageAndCtrlKeysMoveWithoutAddingARow)
{
    StartWith();
    // Five rows are fewer than a page, so the cursor stops at the last one. Plain Down would add a
    // row there; PageDown and Ctrl+Down don't.
    Press(Qt::Key_PageDown);
    EXPECT_EQ(CurrentRow(), 4);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(CurrentRow(), 0);
    Press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(CurrentRow(), 4);
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(CurrentRow(), 0);
    Press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Grid()->SelectedIndex(), 2);
    // Without Ctrl, Home and End move along the columns; with it, Home went to the first row.
    Press(Qt::Key_Home);
    EXPECT_EQ(Grid()->SelectedIndex(), 0);
    Press(Qt::Key_End);
    EXPECT_EQ(Grid()->SelectedIndex(), 2);
    Press(Qt::Key_Left);
    EXPECT_EQ(Grid()->SelectedIndex(), 1);
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(Focus(), Grid());
}

class CellKeys : public GridWindow {};

TEST_F(CellKeys, TypingReplacesTheWholeTextAndBackspaceClearsIt)
{
    StartWith();
    Type("X");
    EXPECT_EQ(Editor()->text(), "X");
    EXPECT_EQ(Focus(), Editor());
    // While a cell is edited, the Qt focus is in the editor but the form still names the grid as
    // its active control. Tests that care only about staying in the grid check ActiveControl.
    EXPECT_EQ(form->ActiveControl(), Grid());
    // Closes the editor so that Backspace starts from the closed cell, where it opens the editor
    // with empty text instead of removing one character.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Backspace);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->text(), "");
}

TEST_F(CellKeys, FTwoKeepsTheTextWithTheCaretAtItsEndAndTheArrowsMoveTheCaret)
{
    StartWith();
    Press(Qt::Key_F2);
    ASSERT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->text(), kApple);
    EXPECT_FALSE(Editor()->hasSelectedText());
    // The item has two characters, so position 2 is its end.
    EXPECT_EQ(Editor()->cursorPosition(), 2);
    // Left and Home bring the caret to 0, the new character goes in front, and End and Right stay
    // at the end of the text. In a closed cell these keys would have changed the column.
    Press(Qt::Key_Left);
    Press(Qt::Key_Home);
    Type("青");
    Press(Qt::Key_End);
    Press(Qt::Key_Right);
    EXPECT_EQ(Editor()->text(), QStringLiteral("青苹果"));
    EXPECT_EQ(Grid()->SelectedIndex(), 0);
    EXPECT_TRUE(EditorOpen());
}

TEST_F(CellKeys, ACharacterTheNumberFieldCannotTakeIsDropped)
{
    StartWith();
    Grid()->SetSelectedIndex(1);
    Type("a");
    EXPECT_TRUE(EditorOpen());
    // The letter opens the editor but is dropped, so the old quantity stays and the row isn't put
    // into edit state.
    EXPECT_EQ(Editor()->text(), "2");
    EXPECT_EQ(form->ADOQuery1->State(), dsBrowse);
    // The first accepted character replaces the old 2. Sign, digits and exponent are taken, and
    // the x is dropped.
    Type("-1e2x");
    EXPECT_EQ(Editor()->text(), "-1e2");
}

TEST_F(CellKeys, EscUndoesTheCellThenTheRow)
{
    StartWith();
    Type("X");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Cell("品名"), kApple);
    // The first Esc gives up the cell's text only; the row stays in edit state.
    EXPECT_EQ(form->ADOQuery1->State(), dsEdit);

    Type("Y");
    // Tab puts the text into the row, so the Esc after it has to undo the row and not just a cell.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Cell("品名"), "Y");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Cell("品名"), kApple);
    EXPECT_EQ(form->ADOQuery1->State(), dsBrowse);

    Press(Qt::Key_Insert);
    EXPECT_EQ(Rows(), 6);
    // A single Esc takes back the untouched inserted row.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Rows(), 5);
    EXPECT_EQ(Stored("品名")[0], kApple);
}

TEST_F(CellKeys, InsertOpensANewRowAtTheCurrentPlace)
{
    StartWith();
    Press(Qt::Key_Down);
    Type("X");
    // Insert first saves the changed row, then puts an empty one in its place at row 1.
    Press(Qt::Key_Insert);
    EXPECT_EQ(Rows(), 6);
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(form->ADOQuery1->State(), dsInsert);
    EXPECT_EQ(Cell("品名"), "");
    EXPECT_EQ(Stored("品名")[1], "X");
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->text(), "");
    Type(QStringLiteral("新"));
    Press(Qt::Key_Down);
    EXPECT_EQ(Stored("品名").size(), 6u);
    // The file gets the row at its end, at index 5, although it was entered at row 1 of the grid.
    EXPECT_EQ(Stored("品名")[5], QStringLiteral("新"));
}

TEST_F(CellKeys, CtrlDeleteAsksAndOnlyOKWithTheEditorClosedDeletes)
{
    StartWith();
    // Answers are indexes into the button list, so 1 is Cancel.
    boxes.Answer(1);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, "Confirm");
    EXPECT_EQ(boxes.boxes[0].text, "Delete record?");
    EXPECT_EQ(boxes.boxes[0].buttons, (QStringList{"OK", "Cancel"}));
    EXPECT_EQ(boxes.boxes[0].defaultButton, 0);
    EXPECT_EQ(boxes.boxes[0].escapeButton, 1);
    EXPECT_EQ(Stored("品名").size(), 5u);

    // An answer of -1 names neither button, and the record has to stay.
    boxes.Answer(-1);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Stored("品名").size(), 5u);

    Press(Qt::Key_F2);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    // Still the two boxes from before: with the editor open, Ctrl+Delete doesn't even ask.
    EXPECT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(Stored("品名").size(), 5u);
    // Once for the cell and once for the row, so the next Ctrl+Delete finds the editor closed.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);

    boxes.Answer(0);
    Press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(Stored("品名").front(), QStringLiteral("矿泉水"));
    // The cursor is on the row that followed the deleted one.
    EXPECT_EQ(Cell("品名"), QStringLiteral("矿泉水"));
}

TEST_F(CellKeys, ARefusedTextKeepsTheCellAndAClickElsewhereGivesTheFocusBack)
{
    StartWith();
    Grid()->SetSelectedIndex(1);
    // Letters typed into a number field are dropped, so the invalid text has to come in through
    // the clipboard.
    QApplication::clipboard()->setText("abc");
    Press(Qt::Key_F2);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Editor()->text(), "abc");
    int seen = 0;
    // The capture copies the handler that was set before, so the wrapper counts the call and
    // passes it on instead of calling itself.
    Grid()->OnKeyPress = [&seen, handler = Grid()->OnKeyPress](TObject* sender, char& key) {
        ++seen;
        handler(sender, key);
    };
    const QString refusal = QStringLiteral("'abc' is not a valid floating point value for field '数量'");

    Press(Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), QStringList{refusal});
    // The text is refused before the grid's key handler is called, so Enter can't move the column.
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(Editor()->text(), "abc");
    EXPECT_EQ(Grid()->SelectedIndex(), 1);

    // The click makes the grid check the text again: a second box appears, and the focus returns
    // to the editor with the text unchanged.
    Click(form->FlatEdit5);
    EXPECT_EQ(boxes.Texts(), (QStringList{refusal, refusal}));
    EXPECT_EQ(form->ActiveControl(), Grid());
    EXPECT_EQ(Focus(), Editor());
    EXPECT_EQ(Editor()->text(), "abc");

    Press(Qt::Key_Down);
    // A third refusal, and the row isn't left either.
    EXPECT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(CurrentRow(), 0);
    // Selects the invalid text so that the 3 replaces it; Down can then leave the row and save it.
    Press(Qt::Key_A, Qt::ControlModifier);
    Type("3");
    Press(Qt::Key_Down);
    EXPECT_EQ(CurrentRow(), 1);
    EXPECT_EQ(Stored("数量")[0], "3.0");
}

class KeysLeadingNowhere : public GridWindow {};

TEST_F(KeysLeadingNowhere, NoKeyTakesTheFocusOutOfTheGrid)
{
    StartWith();
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Tab, Qt::NoModifier},     {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_Down, Qt::NoModifier},    {Qt::Key_Return, Qt::NoModifier},     {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_PageDown, Qt::NoModifier}};
    // The rounds repeat because each starts from what the one before left: another row, another
    // column, or an editor opened by the typed letter.
    for (int round = 0; round < 8; ++round) {
        for (const auto& [key, modifiers] : keys) {
            Press(key, modifiers);
            EXPECT_EQ(form->ActiveControl(), Grid()) << key;
        }
        Type("k");
        EXPECT_EQ(form->ActiveControl(), Grid());
    }
}

// FlatEdit8 and FlatEdit2 are the two ends of the tab order, and the grid lies between FlatEdit3
// and FlatEdit5, so it is entered from both sides.
TEST_F(KeysLeadingNowhere, TabAroundTheFieldsWrapsAndEntersTheGrid)
{
    StartWith();
    form->FlatEdit8->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), form->FlatEdit2);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), form->FlatEdit8);
    form->FlatEdit5->SetFocus();
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), Grid());
    form->FlatEdit3->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Grid());
    EXPECT_FALSE(EditorOpen());
}

TEST_F(KeysLeadingNowhere, WithTheQueryClosedTheGridsKeysDoNothing)
{
    StartWindowActive();
    // Boxes shown during the start don't count, only those that the keys would add.
    const std::size_t startBoxes = boxes.boxes.size();
    ASSERT_FALSE(form->ADOQuery1->Active());
    for (int key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Up, Qt::Key_Insert, Qt::Key_Escape, Qt::Key_F2, Qt::Key_PageDown})
        Press(key);
    // Without an open query there is no record to delete, so not even the question may appear.
    Press(Qt::Key_Delete, Qt::ControlModifier);
    Type("a1");
    EXPECT_FALSE(EditorOpen());
    EXPECT_EQ(Grid()->SelectedIndex(), 0);
    EXPECT_EQ(boxes.boxes.size(), startBoxes);
    EXPECT_FALSE(form->ADOQuery1->Active());
    EXPECT_EQ(Focus(), Grid());
}

} // namespace

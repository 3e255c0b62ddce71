// The grid's own keys: moving between cells and rows, adding, undoing and deleting rows,
// and the characters that open the cell editor.

#include "DBGrid.h"

#include "DBGridModel.h"
#include "DataSet.h"
#include "Fields.h"
#include "GridHeader.h"
#include "Guard.h"
#include "KeyCodes.h"
#include "MessageBoxes.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

void TDBGrid::keyPressEvent(QKeyEvent* event)
{
    // No key travels on to the controls around the grid.
    event->accept();
    Guarded([&] {
        GridKeyDown(VirtualKeyOf(*event), ShiftStateOf(*event));
        TypeCharacters(KeyPressCharsOf(*event));
    });
}

void TDBGrid::inputMethodEvent(QInputMethodEvent* event)
{
    event->accept();
    Guarded([&] { TypeCharacters(ToAnsi(event->commitString())); });
}

void TDBGrid::TypeCharacters(const AnsiString& bytes)
{
    for (const AnsiString& character : AnsiCharacters(bytes))
        TypeCharacter(character);
}

// Backspace and printable characters open the editor with the cell's text selected, and
// go on into it; the others are the grid's own.
void TDBGrid::TypeCharacter(const AnsiString& bytes)
{
    const unsigned char first = static_cast<unsigned char>(bytes.front());
    if ((first == '\b' || first >= 0x20) && !EditorMode())
        editor_.Show(DBGridEditor::Start::SelectAll);
    if (EditorMode()) {
        editor_.Widget()->TypeCharacter(bytes);
        return;
    }
    for (char byte : bytes) {
        char key = byte;
        GridKeyPress(key);
    }
}

void TDBGrid::GridKeyPress(char& key)
{
    if (key == '\r')
        editor_.UpdateData();
    if (OnKeyPress)
        OnKeyPress(this, key);
    if (key == '\r') {
        if (EditorMode())
            editor_.Hide();
        else
            editor_.Show(DBGridEditor::Start::SelectAll);
        key = 0;
    }
}

void TDBGrid::GridKeyDown(Word key, TShiftState shift)
{
    TDataSet* dataSet = model_->ActiveDataSet();
    if (!dataSet || key == 0)
        return;
    if (shift.Contains(TShiftFlag::ssCtrl)) {
        CtrlKeyDown(*dataSet, key);
        return;
    }
    const int last = int(Columns().size()) - 1;
    switch (key) {
    case VK::Up:
        PriorRow(*dataSet);
        break;
    case VK::Down:
        NextRow(*dataSet);
        break;
    case VK::Left:
        MoveColumn(selectedIndex_ - 1);
        break;
    case VK::Right:
        MoveColumn(selectedIndex_ + 1);
        break;
    case VK::Home:
        MoveColumn(0);
        break;
    case VK::End:
        MoveColumn(last);
        break;
    case VK::Next:
        dataSet->MoveBy(VisibleRowCount());
        break;
    case VK::Prior:
        dataSet->MoveBy(-VisibleRowCount());
        break;
    case VK::Insert:
        if (dataSet->CanModify())
            dataSet->Insert();
        break;
    case VK::Tab:
        if (!shift.Contains(TShiftFlag::ssAlt))
            Tab(*dataSet, !shift.Contains(TShiftFlag::ssShift));
        break;
    case VK::Escape:
        ResetEdit(*dataSet);
        break;
    case VK::F2:
        if (!EditorMode())
            editor_.Show(DBGridEditor::Start::CaretAtEnd);
        break;
    default:
        break;
    }
}

// The Ctrl forms: to the first or last row shown, column or row of all. Ctrl+Delete comes
// here only with the editor closed: the open editor keeps it for its text.
void TDBGrid::CtrlKeyDown(TDataSet& dataSet, Word key)
{
    const int top = std::max(rowAt(0), 0);
    const int current = model_->CurrentRow();
    switch (key) {
    case VK::Up:
    case VK::Prior:
        dataSet.MoveBy(top - current);
        break;
    case VK::Down:
    case VK::Next:
        dataSet.MoveBy(std::min(top + VisibleRowCount(), model_->rowCount()) - 1 - current);
        break;
    case VK::Left:
        MoveColumn(0);
        break;
    case VK::Right:
        MoveColumn(int(Columns().size()) - 1);
        break;
    case VK::Home:
        dataSet.First();
        break;
    case VK::End:
        dataSet.Last();
        break;
    case VK::Delete:
        DeleteRow(dataSet);
        break;
    default:
        break;
    }
}

bool TDBGrid::UntouchedNewRow(const TDataSet& dataSet) const
{
    return dataSet.State() == dsInsert && !dataSet.Modified() && !editor_.TextModified();
}

// Past the last row a new empty row opens, but never a second one after an untouched one.
void TDBGrid::NextRow(TDataSet& dataSet)
{
    if (UntouchedNewRow(dataSet)) {
        if (dataSet.Eof())
            return;
        dataSet.Cancel();
    } else {
        dataSet.MoveBy(1);
    }
    if (dataSet.Eof() && dataSet.CanModify())
        dataSet.Append();
}

void TDBGrid::PriorRow(TDataSet& dataSet)
{
    if (UntouchedNewRow(dataSet) && dataSet.Eof())
        dataSet.Cancel();
    else
        dataSet.MoveBy(-1);
}

// To the next column that takes edits, across the row's end to the next or prior row.
void TDBGrid::Tab(TDataSet& dataSet, bool forward)
{
    const int count = int(Columns().size());
    const int original = selectedIndex_;
    int column = original;
    while (count > 0) {
        column += forward ? 1 : -1;
        if (column >= count) {
            NextRow(dataSet);
            column = 0;
        } else if (column < 0) {
            PriorRow(dataSet);
            column = count - 1;
        }
        if (column == original)
            return;
        if (TabStop(column)) {
            MoveColumn(column);
            return;
        }
    }
}

bool TDBGrid::TabStop(int column) const
{
    return model_->Field(column) != nullptr;
}

// First the cell's unwritten text, then the row's unposted changes.
void TDBGrid::ResetEdit(TDataSet& dataSet)
{
    if (editor_.TextModified()) {
        editor_.DropTextChange();
        editor_.Reload();
    } else {
        dataSet.Cancel();
    }
    editor_.Hide();
}

void TDBGrid::DeleteRow(TDataSet& dataSet)
{
    if (dataSet.IsEmpty() || !dataSet.CanModify())
        return;
    if (MessageDlg("Delete record?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, 0) ==
        TModalResult::mrCancel)
        return;
    dataSet.Delete();
}

int TDBGrid::VisibleRowCount() const
{
    return std::max(1, viewport()->height() / std::max(1, indicator_->defaultSectionSize()));
}

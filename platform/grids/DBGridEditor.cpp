/*
 * Keeps one text widget over the grid's current cell and carries text between it and the selected
 * field. Show notes in row_ the row it opened on; Place positions the widget by it,
 * FollowCurrentRow compares it with the current row, and Hide resets it to -1. UpdateData writes
 * nothing until CanModify has succeeded, because that is what sets textModified_.
 */
#include "DBGridEditor.h"

#include "DBGrid.h"
#include "DBGridModel.h"
#include "DataSet.h"
#include "DataSource.h"
#include "Fields.h"

#include <QLocale>

DBGridEditor::DBGridEditor(TDBGrid& grid, const DBGridModel& rows, TInplaceEdit::Host& host,
                           std::function<void()> closed)
    : grid_(grid), rows_(rows), widget_(new TInplaceEdit(grid.viewport(), host)), closed_(std::move(closed))
{
}

void DBGridEditor::Show(Start start, QPoint click)
{
    TField* field = grid_.SelectedField();
    if (!rows_.ActiveDataSet() || grid_.Columns().empty())
        return;
    row_ = rows_.CurrentRow();
    widget_->Open(field ? field->Text() : QString(), field ? field->Alignment() : Qt::AlignLeft,
                  field ? field->Size() : 0);
    widget_->show();
    Place();
    switch (start) {
    case Start::SelectAll:
        widget_->selectAll();
        break;
    case Start::CaretAtEnd:
        widget_->end(false);
        break;
    case Start::CaretAtClick:
        // The click is in viewport coordinates. Place has already moved the widget onto its cell,
        // so mapFrom gives the matching point inside it.
        widget_->setCursorPosition(widget_->cursorPositionAt(widget_->mapFrom(grid_.viewport(), click)));
        break;
    }
    if (grid_.HoldsFocus())
        widget_->setFocus(Qt::OtherFocusReason);
}

// Qt would hand the editor's focus to the next control.
void DBGridEditor::Hide()
{
    if (!IsOpen())
        return;
    // Focusing the grid can lead to TakeFocus while the widget still counts as open; the flag
    // keeps it from taking the focus straight back.
    hiding_ = true;
    if (grid_.window()->focusWidget() == widget_)
        grid_.setFocus(Qt::OtherFocusReason);
    widget_->hide();
    hiding_ = false;
    row_ = -1;
    // Runs last, so the callback finds the editor closed.
    closed_();
}

void DBGridEditor::Place()
{
    if (IsOpen())
        widget_->setGeometry(grid_.visualRect(rows_.index(row_, grid_.SelectedIndex())));
}

void DBGridEditor::Reload()
{
    if (!IsOpen())
        return;
    TField* field = grid_.SelectedField();
    const QString text = field ? field->Text() : QString();
    // Setting a line edit's text moves the caret and clears the selection, so equal text is left
    // alone.
    if (widget_->text() != text)
        widget_->setText(text);
}

void DBGridEditor::FollowCurrentRow()
{
    if (!IsOpen())
        return;
    if (rows_.CurrentRow() != row_)
        Hide();
    else
        Reload();
}

void DBGridEditor::TakeFocus()
{
    if (IsOpen() && !hiding_)
        widget_->setFocus(Qt::OtherFocusReason);
}

bool DBGridEditor::CanModify()
{
    TDataSet* dataSet = rows_.ActiveDataSet();
    TField* field = grid_.SelectedField();
    if (!dataSet || !field || !field->CanModify())
        return false;
    grid_.DataSource()->Edit();
    // Edit does nothing while AutoEdit is off, so the state is read back before the text counts as
    // changed.
    if (dataSet->State() != dsEdit && dataSet->State() != dsInsert)
        return false;
    textModified_ = true;
    return true;
}

// Number fields take digits, signs, the decimal point and exponents; text fields anything.
bool DBGridEditor::FieldTakes(const QString& character) const
{
    TField* field = grid_.SelectedField();
    if (!field || character.isEmpty())
        return false;
    const QChar c = character.front();
    const bool digitOrSign = (c >= '0' && c <= '9') || c == '+' || c == '-';
    switch (field->DataType()) {
    case TFieldType::ftString:
        return true;
    case TFieldType::ftInteger:
        return digitOrSign;
    case TFieldType::ftFloat:
        // Under a locale with a decimal comma, "," passes and "." is refused.
        return digitOrSign || character.startsWith(QLocale().decimalPoint()) || c == 'e' || c == 'E';
    }
    return false;
}

void DBGridEditor::UpdateData()
{
    if (!textModified_)
        return;
    if (TField* field = grid_.SelectedField())
        field->SetText(widget_->text());
    textModified_ = false;
}

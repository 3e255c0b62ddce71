#pragma once
// The grid's cell editor as the grid drives it: open on one cell of the current row with its
// field's text, kept over that cell as the grid scrolls and its columns change width, and its
// text written into the field when the grid asks. What the cashier types counts as a change
// from the moment the row could be edited (CanModify) until it is written or dropped.

#include "InplaceEdit.h"

#include <QPoint>
#include <QString>

#include <functional>

class DBGridModel;
class TDBGrid;

class DBGridEditor {
public:
    enum class Start { SelectAll, CaretAtEnd, CaretAtClick };

    // The editor lives on the grid's viewport and asks `host` for the grid's keys and leave;
    // `closed` runs each time it closes.
    DBGridEditor(TDBGrid& grid, const DBGridModel& rows, TInplaceEdit::Host& host, std::function<void()> closed);

    TInplaceEdit* Widget() const { return widget_; }
    bool IsOpen() const { return !widget_->isHidden(); }

    // Opens on the current cell while the dataset is open and the grid has columns, with the
    // text selected, the caret at its end or where `click` (in the viewport) fell; takes the
    // focus when the grid holds it.
    void Show(Start start, QPoint click = QPoint());
    // Closes; the grid keeps the focus that the editor had.
    void Hide();
    // Over its cell again.
    void Place();
    // The field's text again, where the editor's differs.
    void Reload();
    // Another current row closes the editor; on its own row it reloads.
    void FollowCurrentRow();
    // The grid took the focus: the open editor takes it on, unless it is closing.
    void TakeFocus();

    // Starts editing the current row when the field and the dataset allow it, and marks the
    // text as changed; false when the text must stay as it is.
    bool CanModify();
    bool FieldTakes(const QString& character) const;
    // The changed text into its field; a refusal raises and the text stays changed.
    void UpdateData();
    bool TextModified() const { return textModified_; }
    void DropTextChange() { textModified_ = false; }

private:
    TDBGrid& grid_;
    const DBGridModel& rows_;
    TInplaceEdit* widget_;
    std::function<void()> closed_;
    int row_ = -1;
    bool textModified_ = false;
    bool hiding_ = false;
};

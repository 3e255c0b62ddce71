#pragma once
// The grid's cell editor. It hands the grid its movement keys (Tab, Up, Down, Page Up,
// Page Down, Esc, Insert alone) and every character it gets, before it acts on them; Left,
// Right, Home and End move its caret. A character changes its text only once the grid has
// let the row be edited, and only if the column's field can take it (else it beeps).

#include "AnsiText.h"
#include "Events.h"

#include <QLineEdit>

class TDBGrid;

class TInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TInplaceEdit(TDBGrid* grid);

    // Takes the cell's text, its field's alignment and size (0 for no limit).
    void Open(const QString& text, Qt::Alignment alignment, int size);

    // One character in code page 936, as a key press types it.
    void TypeCharacter(const AnsiString& bytes);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // False when the key went to the grid or was refused, so the editor does not act on it.
    bool KeyDown(Word key, TShiftState shift);
    void EditWithControlCharacter(char control);

    TDBGrid* grid_;
};

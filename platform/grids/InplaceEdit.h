#pragma once
// The grid's cell editor. It hands the grid its movement keys (Tab, Up, Down, Page Up,
// Page Down, Esc, Insert alone) and every character it gets, before it acts on them; Left,
// Right, Home and End move its caret. A character changes its text only once the grid has
// let the row be edited, and only if the column's field can take it (else it beeps). The
// mouse's ways of changing the text (the middle button's paste of the X selection, a drop,
// the context menu's Undo, Redo, Cut, Paste and Delete) wait for the grid's leave as well.

#include "AnsiText.h"
#include "Events.h"

#include <QLineEdit>

#include <functional>

class TInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    // What the editor asks of the grid it edits in.
    class Host {
    public:
        // The grid's own keys and characters, as a key-down and a key press bring them.
        virtual void GridKeyDown(Word key, TShiftState shift) = 0;
        virtual void GridKeyPress(char& key) = 0;
        // Lets the row be edited and marks the text as changed; false when it must stay.
        virtual bool CanEditModify() = 0;
        // The field of the editor's column can take the character.
        virtual bool FieldTakes(const QString& character) const = 0;

    protected:
        ~Host() = default;
    };

    // On `viewport`, the grid's.
    TInplaceEdit(QWidget* viewport, Host& host);

    // Takes the cell's text, its field's alignment and size (0 for no limit).
    void Open(const QString& text, Qt::Alignment alignment, int size);

    // One character in code page 936, as a key press types it.
    void TypeCharacter(const AnsiString& bytes);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Makes the change once the grid has let the row be edited; false when it did not.
    bool ChangeThroughGrid(const std::function<void()>& change);
    // False when the key went to the grid or was refused, so the editor does not act on it.
    bool KeyDown(Word key, TShiftState shift);
    void EditWithControlCharacter(char control);

    Host& host_;
};

#pragma once
// The receipt window with the keyboard in hand: keys and clicks go where the window's
// focus is, as a cashier's would, and the grid's current row reads back by field name.

#include "WindowFixture.h"

#include <Qt>
#include <QString>

class TDBGrid;
class TInplaceEdit;

class GridWindow : public WindowFixture {
protected:
    // data.mdb from the default schema and tests/fixtures/data files, or from the SQL of a
    // tests/fixtures/grid file alone; then the window, active, with the grid focused.
    void StartWith(const std::vector<const char*>& dataFixtures = {"five_sale_lines.sql"});
    void StartWithSchema(const char* gridFixture);
    void StartWindowActive();

    TDBGrid* Grid() const;
    TInplaceEdit* Editor() const;
    bool EditorOpen() const;
    // The widget holding the keyboard focus.
    static QWidget* Focus();

    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Each character as a key press of its own; non-Latin ones as a keyboard layout types them.
    static void Type(const QString& text);
    void Click(QWidget* widget);
    // A click in the middle of a grid cell.
    void ClickCell(int row, int column);

    // The current row's text of a field.
    QString Cell(const char* fieldName) const;
    int Rows() const;
    int CurrentRow() const;
    // One column of data.mdb, as another program reads it.
    std::vector<QString> Stored(const char* fieldName);
};

/*
 * Drives the receipt window through real key and mouse events and reads the result back. The start
 * methods make the data file first, then show the window, wait until it is active and focus the
 * grid, because keys go to whichever widget has the focus. Each action runs the event loop before
 * returning, so its effects are in place when the next call or check looks.
 */
#include "GridWindow.h"

#include "ADODB.h"
#include "DBGrid.h"
#include "InplaceEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <fstream>
#include <sstream>

void GridWindow::StartWith(const std::vector<const char*>& dataFixtures)
{
    MakeDataFile(dataFixtures);
    StartWindowActive();
}

void GridWindow::StartWithSchema(const char* gridFixture)
{
    std::ifstream in(std::string(TESSIVO_GRID_FIXTURES) + "/" + gridFixture, std::ios::binary);
    ASSERT_TRUE(in) << gridFixture;
    std::ostringstream sql;
    sql << in.rdbuf();
    MakeDataFileFrom(sql.str());
    StartWindowActive();
}

void GridWindow::StartWindowActive()
{
    StartWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    Grid()->SetFocus();
    ProcessEvents();
}

TDBGrid* GridWindow::Grid() const
{
    return form->DBGrid1;
}

TInplaceEdit* GridWindow::Editor() const
{
    return Grid()->InplaceEditor();
}

bool GridWindow::EditorOpen() const
{
    return Grid()->EditorMode();
}

QWidget* GridWindow::Focus()
{
    return QApplication::focusWidget();
}

void GridWindow::Press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Focus(), Qt::Key(key), modifiers);
    ProcessEvents();
}

void GridWindow::Type(const QString& text)
{
    // The focus is looked up again for each character, since the first key may open the editor and
    // move the focus into it.
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(Focus(), c.toLatin1());
        } else {
            // Characters beyond ASCII have no key code to click, so the events carry them as text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Focus(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Focus(), &release);
        }
        ProcessEvents();
    }
}

void GridWindow::Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    ProcessEvents();
}

void GridWindow::ClickCell(int row, int column)
{
    // visualRect gives viewport coordinates, so the click must go to the viewport and not to the
    // grid itself.
    const QRect cell = Grid()->visualRect(Grid()->model()->index(row, column));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ProcessEvents();
}

QString GridWindow::Cell(const char* fieldName) const
{
    return form->ADOQuery1->FieldByName(QString::fromUtf8(fieldName))->AsString();
}

int GridWindow::Rows() const
{
    return form->ADOQuery1->RowCount();
}

int GridWindow::CurrentRow() const
{
    return form->ADOQuery1->CurrentRow();
}

std::vector<QString> GridWindow::Stored(const char* fieldName)
{
    // A fresh connection sees only what has been committed, so a row still pending in the window
    // does not appear.
    OtherCopy other(DataFile());
    return other.Column("select \"" + std::string(fieldName) + "\" from xiaoshou order by rowid");
}

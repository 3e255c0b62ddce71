/*
 * Routes everything that could move, type into or change the cell's text past the Host first, and
 * leaves to QLineEdit what remains. A key press is split in two: the key goes through KeyDown,
 * then the characters it types go one by one through TypeCharacter, which inserts them or passes
 * them to EditWithControlCharacter. Text committed by an input method joins the same path at
 * TypeCharacter. Changes made with the mouse or the menu run inside ChangeThroughGrid instead. On
 * each path CanEditModify is asked directly before the change, so a refusal leaves the text as it
 * was.
 */
#include "InplaceEdit.h"

#include "Form.h"
#include "Guard.h"
#include "KeyCodes.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace {

bool Plain(TShiftState shift)
{
    return !shift.Contains(TShiftFlag::ssShift) && !shift.Contains(TShiftFlag::ssCtrl) &&
           !shift.Contains(TShiftFlag::ssAlt);
}

bool ShiftOnly(TShiftState shift)
{
    return shift.Contains(TShiftFlag::ssShift) && !shift.Contains(TShiftFlag::ssCtrl) &&
           !shift.Contains(TShiftFlag::ssAlt);
}

// The control characters that a key press types for these editing commands.
constexpr char kBackspace = '\b', kCopy = 0x03, kPaste = 0x16, kCut = 0x18, kUndo = 0x1a, kSelectAll = 0x01,
               kDeleteWord = 0x7f;

} // namespace

// The editor starts hidden, over no cell. Focus comes by click or by an explicit call, so Tab
// traversal of the window does not stop here.
TInplaceEdit::TInplaceEdit(QWidget* viewport, Host& host) : QLineEdit(viewport), host_(host)
{
    MarkAsControlPart(this);
    setFrame(false);
    // The text stands where the cell showed it.
    setTextMargins(1, 0, 1, 0);
    setFocusPolicy(Qt::ClickFocus);
    hide();
}

void TInplaceEdit::Open(const QString& text, Qt::Alignment alignment, int size)
{
    // The limit is set before the text: one left from the last cell, say 10, would cut a text of
    // 40 characters to 10. 32767 is QLineEdit's own default.
    setMaxLength(size > 0 ? size : 32767);
    setAlignment(alignment | Qt::AlignVCenter);
    // setText also clears the undo history, so Undo cannot bring back the text of the cell edited
    // before.
    setText(text);
}

// As a key-down comes before the characters it types, the grid acts on the key first; the
// characters then reach the editor even if the key closed it.
void TInplaceEdit::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    Guarded([&] {
        // Read before KeyDown runs, since the grid may close the editor there.
        const AnsiString chars = KeyPressCharsOf(*event);
        const bool act = KeyDown(VirtualKeyOf(*event), ShiftStateOf(*event));
        for (const AnsiString& character : AnsiCharacters(chars))
            TypeCharacter(character);
        // QLineEdit sees only keys that type nothing, such as Left or Home. Given a typed letter
        // too, it would insert it a second time, and without asking the grid.
        if (act && chars.empty())
            QLineEdit::keyPressEvent(event);
    });
}

bool TInplaceEdit::KeyDown(Word key, TShiftState shift)
{
    switch (key) {
    case VK::Up:
    case VK::Down:
    case VK::Prior:
    case VK::Next:
    case VK::Escape:
        host_.GridKeyDown(key, shift);
        return false;
    case VK::Tab:
        // Alt+Tab is no movement within the grid, so it is not handed over.
        if (shift.Contains(TShiftFlag::ssAlt))
            return true;
        host_.GridKeyDown(key, shift);
        return false;
    case VK::Insert:
        if (Plain(shift)) {
            host_.GridKeyDown(key, shift);
            return false;
        }
        // Shift+Insert is QLineEdit's paste and needs the grid's leave; Ctrl+Insert only copies,
        // so it passes without asking.
        return !ShiftOnly(shift) || host_.CanEditModify();
    case VK::Delete:
        // Ctrl+Delete too stays with the text: with the editor open no row is deleted.
        return host_.CanEditModify();
    case VK::F2:
        // Drops the selection and puts the caret behind the last character, so typing adds to the
        // text instead of replacing it.
        end(false);
        return false;
    default:
        return true;
    }
}

// `bytes` must not be empty, as its first byte decides between text and control character.
void TInplaceEdit::TypeCharacter(const AnsiString& bytes)
{
    AnsiString typed;
    // The grid sees a double-byte character as two key presses and may replace either byte. A zero
    // for one of them drops the whole character, so no lone half is ever inserted.
    for (char byte : bytes) {
        char key = byte;
        host_.GridKeyPress(key);
        if (key == 0)
            return;
        typed += key;
    }
    // Unsigned, because a lead byte such as 0xB0 would be -80 in a signed char and pass for a
    // control character; here it is 176.
    const unsigned char first = static_cast<unsigned char>(typed.front());
    if (first >= 0x20 && first != kDeleteWord) {
        const QString character = FromAnsi(typed);
        // The field is asked before the grid, so a character it cannot take does not mark the row
        // as changed.
        if (!host_.FieldTakes(character)) {
            QApplication::beep();
            return;
        }
        if (host_.CanEditModify())
            insert(character);
        return;
    }
    EditWithControlCharacter(static_cast<char>(first));
}

// Two passes over the same value: the first finishes what leaves the text alone and drops unknown
// characters, so that CanEditModify, which marks the text as changed, is called only for a command
// that edits.
void TInplaceEdit::EditWithControlCharacter(char control)
{
    switch (control) {
    case kCopy:
        copy();
        return;
    case kSelectAll:
        selectAll();
        return;
    case kBackspace:
    case kDeleteWord:
    case kPaste:
    case kCut:
    case kUndo:
        break;
    default:
        // Tab, Esc, Enter and the other control characters type nothing.
        return;
    }
    if (!host_.CanEditModify())
        return;
    switch (control) {
    case kBackspace:
        backspace();
        break;
    case kDeleteWord:
        if (!hasSelectedText())
            cursorWordBackward(true);
        del();
        break;
    case kPaste:
        paste();
        break;
    case kCut:
        cut();
        break;
    case kUndo:
        undo();
        break;
    default:
        break;
    }
}

// A committed text arrives as the characters it holds; the composition stays Qt's to show.
void TInplaceEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    // A copy without the commit string: Qt would otherwise insert the committed text itself, past
    // the grid, and the loop below would add it again.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    Guarded([&] {
        for (QChar character : committed)
            TypeCharacter(ToAnsi(QString(character)));
    });
}

bool TInplaceEdit::ChangeThroughGrid(const std::function<void()>& change)
{
    bool changed = false;
    Guarded([&] {
        if (host_.CanEditModify()) {
            change();
            // Set after the change has returned, so a change that throws does not count as made.
            changed = true;
        }
    });
    return changed;
}

void TInplaceEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // With an empty X selection there is nothing to paste, so the grid is not asked and the row is
    // not marked as changed for nothing.
    if (event->button() == Qt::MiddleButton && !QGuiApplication::clipboard()->text(QClipboard::Selection).isEmpty()) {
        event->accept();
        ChangeThroughGrid([&] { QLineEdit::mouseReleaseEvent(event); });
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TInplaceEdit::dropEvent(QDropEvent* event)
{
    // Data without text is turned away before the grid is asked. Ignoring the event tells the
    // drag's source that nothing was taken, also when the grid refused.
    if (!event->mimeData()->hasText() || !ChangeThroughGrid([&] { QLineEdit::dropEvent(event); }))
        event->ignore();
}

// Qt's own menu would change the text without asking the grid: this one asks for each change.
void TInplaceEdit::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    // popup() returns at once, so the menu has to outlive this function and delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto edit = [&](const QString& caption, bool enabled, void (QLineEdit::*change)()) {
        // The action runs after this function has returned, so it holds `this` and `change` by
        // value. The key names behind the tab in the captions are only shown; the keys themselves
        // arrive through keyPressEvent.
        QAction* action = menu->addAction(caption, this, [this, change] { ChangeThroughGrid([&] { (this->*change)(); }); });
        action->setEnabled(enabled);
    };
    const bool selected = hasSelectedText();
    edit(QStringLiteral("&Undo\tCtrl+Z"), isUndoAvailable(), &QLineEdit::undo);
    edit(QStringLiteral("&Redo"), isRedoAvailable(), &QLineEdit::redo);
    menu->addSeparator();
    edit(QStringLiteral("Cu&t\tCtrl+X"), selected, &QLineEdit::cut);
    // Copy here and Select All below are connected directly, as they change no text and need no
    // leave.
    menu->addAction(QStringLiteral("&Copy\tCtrl+C"), this, &QLineEdit::copy)->setEnabled(selected);
    edit(QStringLiteral("&Paste\tCtrl+V"), !QGuiApplication::clipboard()->text().isEmpty(), &QLineEdit::paste);
    edit(QStringLiteral("Delete"), selected, &QLineEdit::del);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select All\tCtrl+A"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
}

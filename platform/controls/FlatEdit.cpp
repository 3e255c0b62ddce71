#include "FlatEdit.h"

#include "FlatLook.h"
#include "Form.h"
#include "Guard.h"
#include "KeyCodes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <limits>

namespace {
// The frame and the band inside it, each side.
constexpr int kFrame = 1;
constexpr int kBand = 2;
} // namespace

TFlatEdit::TFlatEdit(QWidget* parent)
    : QLineEdit(parent),
      colorFlat_(FlatDefaults::kEditFlat),
      colorFocused_(FlatDefaults::kFocused),
      colorBorder_(FlatDefaults::kBorder)
{
    setFrame(false);
    // No field limits the length of its text; Qt's own default would stop at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    setAutoFillBackground(true);
    setTextMargins(kBand, kBand, kBand, kBand);
    // Whether the mouse shows depends on the focus anywhere and on the program being active.
    connect(qApp, &QApplication::focusChanged, this, &TFlatEdit::UpdateFill);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TFlatEdit::UpdateFill);
    UpdateFill();
}

void TFlatEdit::SetFocus()
{
    FocusControl(this);
}

void TFlatEdit::setColorFlat(const QColor& color)
{
    if (colorFlat_ == color)
        return;
    colorFlat_ = color;
    UpdateFill();
}

void TFlatEdit::setColorFocused(const QColor& color)
{
    if (colorFocused_ == color)
        return;
    colorFocused_ = color;
    UpdateFill();
}

void TFlatEdit::setColorBorder(const QColor& color)
{
    if (colorBorder_ == color)
        return;
    colorBorder_ = color;
    update();
}

void TFlatEdit::setParentColor(bool on)
{
    if (parentColor_ == on)
        return;
    parentColor_ = on;
    UpdateFill();
}

QColor TFlatEdit::FillColor() const
{
    if (hasFocus())
        return colorFocused_;
    if (underMouse() && isEnabled() && ProgramIsActive() && !qobject_cast<TFlatEdit*>(QApplication::focusWidget()))
        return colorFocused_;
    if (parentColor_ && parentWidget())
        return parentWidget()->palette().color(QPalette::Window);
    return colorFlat_;
}

// The edit paints its text on the Base colour, so the fill travels as that one role; the
// rest of the palette stays inherited and a change of the parent's colour reaches us.
void TFlatEdit::UpdateFill()
{
    const QColor fill = FillColor();
    if (testAttribute(Qt::WA_SetPalette) && palette().color(QPalette::Base) == fill)
        return;
    QPalette own;
    own.setColor(QPalette::Base, fill);
    setPalette(own);
}

void TFlatEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.setPen(colorBorder_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFlatEdit::keyPressEvent(QKeyEvent* event)
{
    // The key never travels on to the panel or the scroll area around the form.
    event->accept();
    if (Word key = VirtualKeyOf(*event); key != 0 && OnKeyDown) {
        const TShiftState shift = ShiftStateOf(*event);
        if (!Guarded([&] { OnKeyDown(this, key, shift); }) || key == 0)
            return;
    }
    StandardKeyDown(event);
}

// A single-line edit does nothing visible with Enter, Esc, Ctrl+Tab or the page keys; Up
// and Down move the caret as Left and Right do.
void TFlatEdit::StandardKeyDown(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return;
    case Qt::Key_Up:
        cursorBackward(shift);
        return;
    case Qt::Key_Down:
        cursorForward(shift);
        return;
    default:
        QLineEdit::keyPressEvent(event);
        event->accept();
    }
}

// A field entered other than by a click selects its whole text, so that typing replaces
// it; a click keeps the caret where it fell. The window's first activation enters the field
// that was focused while the window was hidden; coming back to the window, or from a popup,
// enters nothing and keeps the selection.
void TFlatEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool returning = reason == Qt::PopupFocusReason || (reason == Qt::ActiveWindowFocusReason && heldWhenDeactivated_);
    if (reason != Qt::MouseFocusReason && !returning)
        selectAll();
    heldWhenDeactivated_ = false;
    UpdateFill();
}

void TFlatEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    heldWhenDeactivated_ = event->reason() == Qt::ActiveWindowFocusReason;
    UpdateFill();
}

void TFlatEdit::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    UpdateFill();
}

void TFlatEdit::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    UpdateFill();
}

void TFlatEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        resize(width(), fontMetrics().height() + 2 * (kFrame + kBand));
        break;
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ParentChange:
        UpdateFill();
        break;
    default:
        break;
    }
}

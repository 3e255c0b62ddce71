/*
 * Turns mouse events into a pressed flag and a pointer-inside flag, from which CurrentLook picks
 * one of three looks at each paint. The event handlers and setters only change state and ask for a
 * repaint; paintEvent does all the drawing. A click is reported on release, once the button's own
 * state is settled.
 */
#include "FlatSpeedButton.h"

#include "FlatLook.h"
#include "Frame.h"
#include "Guard.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

TFlatSpeedButton::TFlatSpeedButton(QWidget* parent)
    : QWidget(parent),
      fontColor_(palette().color(QPalette::WindowText)),
      color_(palette().color(QPalette::Button)),
      colorFocused_(FlatDefaults::kFocused),
      colorDown_(palette().color(QPalette::Button)),
      colorBorder_(FlatDefaults::kBorder),
      colorHighLight_(FlatDefaults::kButtonHighLight),
      colorShadow_(FlatDefaults::kButtonShadow)
{
    setFocusPolicy(Qt::NoFocus);
    // The hover look depends on the program being active, and switching programs need not bring a
    // mouse event that would repaint the button.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, qOverload<>(&QWidget::update));
}

void TFlatSpeedButton::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void TFlatSpeedButton::ChangeColor(QColor& member, const QColor& color)
{
    if (member == color)
        return;
    member = color;
    update();
}

void TFlatSpeedButton::setFontColor(const QColor& color) { ChangeColor(fontColor_, color); }
void TFlatSpeedButton::setColor(const QColor& color) { ChangeColor(color_, color); }
void TFlatSpeedButton::setColorFocused(const QColor& color) { ChangeColor(colorFocused_, color); }
void TFlatSpeedButton::setColorDown(const QColor& color) { ChangeColor(colorDown_, color); }
void TFlatSpeedButton::setColorBorder(const QColor& color) { ChangeColor(colorBorder_, color); }
void TFlatSpeedButton::setColorHighLight(const QColor& color) { ChangeColor(colorHighLight_, color); }
void TFlatSpeedButton::setColorShadow(const QColor& color) { ChangeColor(colorShadow_, color); }

// A press dragged off the button shows Rest, not Hover, because the hover test requires that
// nothing is pressed; dragging back on shows Down again.
TFlatSpeedButton::Look TFlatSpeedButton::CurrentLook() const
{
    if (pressed_ && pointerInside_)
        return Look::Down;
    if (!pressed_ && underMouse() && ProgramIsActive())
        return Look::Hover;
    return Look::Rest;
}

void TFlatSpeedButton::paintEvent(QPaintEvent*)
{
    const Look look = CurrentLook();
    QPainter painter(this);
    const QRect box = rect();
    painter.fillRect(box, look == Look::Down ? colorDown_ : look == Look::Hover ? colorFocused_ : color_);

    if (look == Look::Hover)
        PaintFrame(painter, box, colorHighLight_, colorShadow_);
    else if (look == Look::Down)
        PaintFrame(painter, box, colorShadow_, colorHighLight_);
    else
        PaintFrame(painter, box, colorBorder_, colorBorder_);

    painter.setPen(fontColor_);
    // The caption moves with the sunken look: one pixel right and one down.
    const QRect text = look == Look::Down ? box.translated(1, 1) : box;
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

// Qt's default double-click handler calls this as well, so two quick clicks give two OnClick
// calls.
void TFlatSpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    pointerInside_ = true;
    update();
}

void TFlatSpeedButton::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves to the pressed widget after the pointer leaves it, so the position
    // has to be tested against the rect.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside == pointerInside_)
        return;
    pointerInside_ = inside;
    update();
}

void TFlatSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    const bool click = rect().contains(event->position().toPoint());
    // Cleared before OnClick runs, so a handler that opens a dialog does not leave the button
    // drawn as pressed.
    pressed_ = false;
    pointerInside_ = click;
    update();
    if (click && OnClick)
        Guarded([this] { OnClick(this); });
}

void TFlatSpeedButton::enterEvent(QEnterEvent*)
{
    update();
}

void TFlatSpeedButton::leaveEvent(QEvent*)
{
    update();
}

/*
 * Draws one line of text and turns a left press and release into a click. The setters ignore an
 * unchanged value. Otherwise they store it, refit the box where text or mode affects its size, and
 * schedule a repaint where the look changes.
 */
#include "Label.h"

#include "Guard.h"

#include <QMouseEvent>
#include <QPainter>

TLabel::TLabel(QWidget* parent) : QWidget(parent), fontColor_(palette().color(QPalette::WindowText)) {}

void TLabel::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    AdjustSize();
    update();
}

void TLabel::setAutoSize(bool on)
{
    if (autoSize_ == on)
        return;
    autoSize_ = on;
    AdjustSize();
}

void TLabel::setTransparent(bool on)
{
    if (transparent_ == on)
        return;
    transparent_ = on;
    update();
}

void TLabel::setFontColor(const QColor& color)
{
    if (fontColor_ == color)
        return;
    fontColor_ = color;
    update();
}

// Does nothing while autoSize_ is off, so the last size stays. resize keeps the top-left corner in
// place, so the box grows or shrinks to the right and downwards.
void TLabel::AdjustSize()
{
    if (!autoSize_)
        return;
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.horizontalAdvance(caption_), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!transparent_)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(fontColor_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

void TLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    // Cleared even when the release falls outside the box, so a press cannot count for a later
    // release.
    pressed_ = false;
    if (rect().contains(event->position().toPoint()) && OnClick)
        Guarded([this] { OnClick(this); });
}

void TLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustSize();
}

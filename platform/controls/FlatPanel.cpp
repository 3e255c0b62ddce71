/*
 * Draws the panel from its caption, its two edge colours and its palette. A setter stores a value
 * that differs and schedules a repaint, and paintEvent then redraws the whole box from that state.
 */
#include "FlatPanel.h"

#include "FlatLook.h"
#include "Frame.h"

#include <QPainter>

TFlatPanel::TFlatPanel(QWidget* parent)
    : QWidget(parent), colorHighLight_(FlatDefaults::kPanelHighLight), colorShadow_(FlatDefaults::kPanelShadow)
{
    // Keeps a layout's children off the frame, which is painted inside the widget's own rect.
    setContentsMargins(1, 1, 1, 1);
}

void TFlatPanel::setCaption(const QString& caption)
{
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void TFlatPanel::setColorHighLight(const QColor& color)
{
    if (colorHighLight_ == color)
        return;
    colorHighLight_ = color;
    update();
}

void TFlatPanel::setColorShadow(const QColor& color)
{
    if (colorShadow_ == color)
        return;
    colorShadow_ = color;
    update();
}

void TFlatPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = rect();
    // The fill covers the frame's pixels too, so it has to come first.
    painter.fillRect(box, palette().color(QPalette::Window));
    PaintFrame(painter, box, colorHighLight_, colorShadow_);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}

/*
 * Fills four one-pixel strips inside the box; bottom and right come last, so the top-right and
 * bottom-left corner pixels take their colour.
 */
#include "Frame.h"

#include <QColor>
#include <QPainter>
#include <QRect>

void PaintFrame(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(box.left(), box.top(), box.width(), 1, topLeft);
    painter.fillRect(box.left(), box.top(), 1, box.height(), topLeft);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, bottomRight);
    painter.fillRect(box.right(), box.top(), 1, box.height(), bottomRight);
}

#pragma once
// The one-pixel frame that the flat-look controls and the grid's fixed cells draw around
// themselves: raised with the light colour at the top and left, sunken with it at the
// bottom and right, flat in one colour all round.

class QColor;
class QPainter;
class QRect;

void PaintFrame(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight);

/*
 * Paints the grid's fixed cells, one class serving both the title row and the indicator column by
 * its orientation. For each section paintSection draws the raised cell, then a title or, on the
 * current row, a mark chosen by the dataset's state. Titles, current row and state are read from
 * the model at paint time, so a change shows at the next repaint.
 */
#include "GridHeader.h"

#include "DBGridModel.h"
#include "DataSet.h"
#include "Frame.h"

#include <QPainter>
#include <QPolygon>

namespace {
// Between a title and its cell's edges.
constexpr int kTitleMargin = 2;
} // namespace

GridHeader::GridHeader(Qt::Orientation orientation, DBGridModel* rows, QWidget* parent)
    : QHeaderView(orientation, parent), rows_(rows), fixedColor_(palette().color(QPalette::Button))
{
    setSectionsClickable(false);
    setHighlightSections(false);
    setSectionsMovable(false);
}

void GridHeader::SetFixedColor(const QColor& color)
{
    if (fixedColor_ == color)
        return;
    fixedColor_ = color;
    viewport()->update();
}

// Beyond the last row and the last column the grid shows its own colour.
void GridHeader::paintEvent(QPaintEvent* event)
{
    // The base class paints the sections first; the fill below then covers what lies past them.
    QHeaderView::paintEvent(event);
    QRect beyond = viewport()->rect();
    // Sections 300 pixels long, scrolled by 40, end at 260; in a viewport 400 wide, 260 to 399 is
    // filled.
    if (orientation() == Qt::Horizontal)
        beyond.setLeft(length() - offset());
    else
        beyond.setTop(length() - offset());
    // Sections that reach past the viewport put the near edge beyond the far one, which makes the
    // rectangle invalid, and nothing is filled.
    if (beyond.isValid()) {
        QPainter painter(viewport());
        painter.fillRect(beyond, palette().color(QPalette::Base));
    }
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The same painter goes on to other sections, so the font, pen, brush and render hint set
    // below must not outlast this one.
    painter->save();
    PaintFixedCell(*painter, rect, fixedColor_, palette());
    // While the dataset is closed CurrentRow is -1, which matches no section, so no mark is drawn.
    if (orientation() == Qt::Horizontal)
        PaintTitle(*painter, rect, logicalIndex);
    else if (logicalIndex == rows_->CurrentRow())
        PaintIndicator(*painter, rect);
    painter->restore();
}

void GridHeader::PaintTitle(QPainter& painter, const QRect& rect, int column) const
{
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect.adjusted(kTitleMargin, 0, -kTitleMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     rows_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
}

void GridHeader::PaintIndicator(QPainter& painter, const QRect& rect) const
{
    TDataSet* dataSet = rows_->ActiveDataSet();
    const TDataSetState state = dataSet ? dataSet->State() : dsInactive;
    const QPoint centre = rect.center();
    const QColor ink = palette().color(QPalette::WindowText);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ink);
    switch (state) {
    case dsEdit:
        painter.drawLine(centre.x(), centre.y() - 4, centre.x(), centre.y() + 4);
        painter.drawLine(centre.x() - 2, centre.y() - 4, centre.x() + 2, centre.y() - 4);
        painter.drawLine(centre.x() - 2, centre.y() + 4, centre.x() + 2, centre.y() + 4);
        break;
    case dsInsert:
        painter.drawLine(centre.x(), centre.y() - 3, centre.x(), centre.y() + 3);
        painter.drawLine(centre.x() - 3, centre.y(), centre.x() + 3, centre.y());
        painter.drawLine(centre.x() - 2, centre.y() - 2, centre.x() + 2, centre.y() + 2);
        painter.drawLine(centre.x() - 2, centre.y() + 2, centre.x() + 2, centre.y() - 2);
        break;
    default: {
        // Around a centre of (10, 10) the corners are (8, 6), (12, 10) and (8, 14): a triangle
        // pointing right, towards the row's cells.
        const QPolygon arrow({QPoint(centre.x() - 2, centre.y() - 4), QPoint(centre.x() + 2, centre.y()),
                              QPoint(centre.x() - 2, centre.y() + 4)});
        painter.setBrush(ink);
        painter.drawPolygon(arrow);
        break;
    }
    }
}

void PaintFixedCell(QPainter& painter, const QRect& rect, const QColor& fixedColor, const QPalette& palette)
{
    // The fill covers the whole cell, edge included, so the frame has to come after it.
    painter.fillRect(rect, fixedColor);
    PaintFrame(painter, rect, palette.color(QPalette::Light), palette.color(QPalette::Dark));
}

#pragma once
// The grid's fixed cells: the title row, with each column's title in the title font, and
// the indicator column, which marks the current row with an arrow, or with an I-beam while
// it is edited and an asterisk while it is a new row. Both are painted in the fixed colour.

#include <QColor>
#include <QHeaderView>

class DBGridModel;
class QPainter;

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(Qt::Orientation orientation, DBGridModel* rows, QWidget* parent);

    void SetFixedColor(const QColor& color);

    // Both headers are fixed across, so the grid needs no measure of the sections, which
    // Qt's own takes again, row by row, at each change of the rows.
    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    void PaintTitle(QPainter& painter, const QRect& rect, int column) const;
    void PaintIndicator(QPainter& painter, const QRect& rect) const;

    DBGridModel* rows_;
    QColor fixedColor_;
};

// One fixed cell: the fixed colour inside a raised edge.
void PaintFixedCell(QPainter& painter, const QRect& rect, const QColor& fixedColor, const QPalette& palette);

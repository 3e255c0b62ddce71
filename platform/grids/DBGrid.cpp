/*
 * Shows a dataset's rows in a table view and keeps three things in step: the dataset's current
 * row, the selected column and the in-place editor. User input moves the dataset or the column;
 * the dataset's notifications then come back through the data link methods, which refresh the
 * model and end in SyncCurrentCell. That method alone sets the view's current cell from the
 * model's row and selectedIndex_. Text typed in the editor is written before the column changes or
 * the focus leaves, and dropped when the data beneath it is replaced.
 */
#include "DBGrid.h"

#include "DBGridModel.h"
#include "DataSet.h"
#include "DataSource.h"
#include "Form.h"
#include "GridHeader.h"
#include "Guard.h"
#include "InputDuringHandlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The indicator column's width, and what a row adds to its font's line height.
constexpr int kIndicatorWidth = 11;
constexpr int kRowPadding = 3;
constexpr int kLineWidth = 1;
} // namespace

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent),
      model_(new DBGridModel(this)),
      titles_(new GridHeader(Qt::Horizontal, model_, this)),
      indicator_(new GridHeader(Qt::Vertical, model_, this)),
      editor_(*this, *model_, *this, [this] { UpdateHighlight(); }),
      fixedColor_(palette().color(QPalette::Button))
{
    setModel(model_);
    setHorizontalHeader(titles_);
    setVerticalHeader(indicator_);
    titles_->setSectionResizeMode(QHeaderView::Interactive);
    indicator_->setSectionResizeMode(QHeaderView::Fixed);
    indicator_->setFixedWidth(kIndicatorWidth);

    // Our own keys and editor decide what is edited when: Qt's editing and selection stay off.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setDragEnabled(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setFocusPolicy(Qt::StrongFocus);

    // The editor lives on the viewport; both count as the grid for the form's active control.
    MarkAsControlPart(viewport());
    // The corner above the indicator is a fixed cell too.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    // The search may find no button, so uses of corner_ allow for null. The filter lets
    // eventFilter paint the corner.
    if (corner_)
        corner_->installEventFilter(this);

    for (QWidget* part : {static_cast<QWidget*>(this), viewport(), static_cast<QWidget*>(editor_.Widget())})
        HoldInputDuringHandlers(part);

    // Dragging a column border moves or resizes the cell under the editor, so the editor is placed
    // again.
    connect(titles_, &QHeaderView::sectionResized, this, [this] { editor_.Place(); });
    connect(qApp, &QApplication::focusChanged, this, &TDBGrid::FocusMoved);
    UpdateMetrics();
}

TDBGrid::~TDBGrid()
{
    // The focus moves while a widget is taken apart; this one must not hear of it then.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The source holds a link to this grid and would otherwise go on notifying a destroyed object.
    if (TDataSource* source = model_->DataSource())
        source->RemoveDataLink(this);
}

TDataSource* TDBGrid::DataSource() const
{
    return model_->DataSource();
}

// The order matters: the old source is unlinked and the editor's pending text dropped before the
// model changes, so that text cannot end up in the new source's data. The new link is added once
// the model already knows its source. A null source leaves the grid empty.
void TDBGrid::SetDataSource(TDataSource* source)
{
    if (source == model_->DataSource())
        return;
    if (TDataSource* old = model_->DataSource())
        old->RemoveDataLink(this);
    editor_.Hide();
    editor_.DropTextChange();
    model_->SetDataSource(source);
    if (source)
        source->AddDataLink(this);
    FollowCurrentRow();
}

const std::vector<TColumn>& TDBGrid::Columns() const
{
    return model_->Columns();
}

QStringList TDBGrid::ColumnLayout() const
{
    return ColumnsToLayout(model_->Columns());
}

void TDBGrid::setColumns(const QStringList& items)
{
    UseColumns(ColumnsFromLayout(items));
}

// Scales the designed widths without the grid line, which UseColumns adds afterwards: 50 scaled by
// 120/96 is 62.5, rounded to 63, and the section becomes 64 wide.
void TDBGrid::ScaleContents(int multiplier, int divisor)
{
    std::vector<TColumn> columns = Columns();
    for (TColumn& column : columns)
        column.Width = MulDiv(column.Width, multiplier, divisor);
    UseColumns(std::move(columns));
}

void TDBGrid::UseColumns(std::vector<TColumn> columns)
{
    editor_.Hide();
    model_->SetColumns(std::move(columns));
    // A column's width is its cells'; the line to its right comes on top.
    for (int column = 0; column < int(Columns().size()); ++column)
        setColumnWidth(column, Columns()[column].Width + kLineWidth);
    // The selected column may no longer exist in a shorter list; with no columns at all the index
    // rests at 0.
    selectedIndex_ = std::clamp(selectedIndex_, 0, std::max(int(Columns().size()) - 1, 0));
    SyncCurrentCell();
}

void TDBGrid::setFixedColor(const QColor& color)
{
    if (fixedColor_ == color)
        return;
    fixedColor_ = color;
    titles_->SetFixedColor(color);
    indicator_->SetFixedColor(color);
    if (corner_)
        corner_->update();
}

void TDBGrid::SetSelectedIndex(int index)
{
    MoveColumn(index);
}

TField* TDBGrid::SelectedField() const
{
    return model_->Field(selectedIndex_);
}

void TDBGrid::SetFocus()
{
    FocusControl(this);
}

// Writes the editor's text first, even when the column turns out not to change. If that write
// raises, the selection stays where it is and the editor stays open. An index out of range is
// clamped: with four columns, 9 becomes 3 and -1 becomes 0.
void TDBGrid::MoveColumn(int index)
{
    editor_.UpdateData();
    const int last = int(Columns().size()) - 1;
    if (last < 0)
        return;
    index = std::clamp(index, 0, last);
    if (index == selectedIndex_)
        return;
    editor_.Hide();
    selectedIndex_ = index;
    SyncCurrentCell();
}

// The dataset's news.

void TDBGrid::StateChanged()
{
    // Without an active dataset there is no record left to take the typed text, so it is
    // discarded.
    if (!model_->ActiveDataSet()) {
        editor_.DropTextChange();
        editor_.Hide();
    }
    indicator_->viewport()->update();
}

void TDBGrid::DataSetChanged()
{
    // The model must reload first, because the current cell is looked up among its rows.
    model_->Reload();
    editor_.DropTextChange();
    FollowCurrentRow();
}

void TDBGrid::CurrentChanged()
{
    FollowCurrentRow();
}

void TDBGrid::RecordChanged(TField* field)
{
    model_->RowChanged(model_->CurrentRow());
    // A null field stands for the whole record. A change to some other field leaves the text being
    // typed alone.
    if (!field || field == SelectedField()) {
        editor_.DropTextChange();
        editor_.Reload();
    }
}

void TDBGrid::UpdateRecord()
{
    editor_.UpdateData();
}

// The current cell.

void TDBGrid::FollowCurrentRow()
{
    editor_.FollowCurrentRow();
    SyncCurrentCell();
}

// Brings the view to the model's current row and selected column. NoUpdate moves the current cell
// without selecting it, since UpdateHighlight decides that separately. With no current row or no
// columns the view's current cell is cleared.
void TDBGrid::SyncCurrentCell()
{
    const int row = model_->CurrentRow();
    if (row < 0 || Columns().empty()) {
        selectionModel()->clear();
    } else {
        const QModelIndex cell = model_->index(row, selectedIndex_);
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
        scrollTo(cell);
    }
    UpdateHighlight();
    editor_.Place();
    indicator_->viewport()->update();
}

// The current cell shows as selected while the grid has the focus.
void TDBGrid::UpdateHighlight()
{
    if (HoldsFocus() && !EditorMode() && currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clearSelection();
}

// Row and title heights follow their own fonts: a line height of 13 gives 13 + 3 + 1 = 17 pixels,
// the last one for the grid line.
void TDBGrid::UpdateMetrics()
{
    indicator_->setMinimumSectionSize(0);
    indicator_->setDefaultSectionSize(fontMetrics().height() + kRowPadding + kLineWidth);
    titles_->setFixedHeight(titles_->fontMetrics().height() + kRowPadding + kLineWidth);
}

// The focus.

bool TDBGrid::IsPart(const QWidget* widget) const
{
    return widget && (widget == this || isAncestorOf(widget));
}

// Asks the window for its focus widget rather than the application, so the grid still counts as
// focused while its window is inactive.
bool TDBGrid::HoldsFocus() const
{
    return IsPart(window()->focusWidget());
}

void TDBGrid::FocusMoved(QWidget* old, QWidget* now)
{
    UpdateHighlight();
    // Only a move from the grid to another widget of the same window counts as leaving. Moves
    // between grid and editor, to another window or out of the application write nothing.
    if (!IsPart(old) || IsPart(now) || !now || now->window() != window())
        return;
    if (Guarded([this] { WriteOnExit(); })) {
        editor_.Hide();
        return;
    }
    // Back to the grid, and so to the editor with the refused text for the cashier to correct.
    setFocus(Qt::OtherFocusReason);
}

void TDBGrid::WriteOnExit()
{
    TDataSet* dataSet = model_->ActiveDataSet();
    if (!dataSet)
        return;
    // A new row in which nothing was entered is cancelled, so merely passing through the grid adds
    // no record.
    if (UntouchedNewRow(*dataSet))
        dataSet->Cancel();
    else
        editor_.UpdateData();
}

void TDBGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    editor_.TakeFocus();
    SyncCurrentCell();
}

// Tab and Shift+Tab, in the grid or its editor, are the grid's keys, never the focus chain's.
bool TDBGrid::focusNextPrevChild(bool)
{
    return false;
}

bool TDBGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the button from painting itself over the fixed cell.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        PaintFixedCell(painter, corner_->rect(), fixedColor_, palette());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// The mouse.

void TDBGrid::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint position = event->position().toPoint();
    const QModelIndex cell = indexAt(position);
    // A move or write started by the click may raise; the guard reports it here instead of letting
    // it escape into Qt's event loop.
    Guarded([&] { ClickCell(cell, position); });
}

// A click on another cell only moves there; a click on the cell that is already current opens the
// editor with the caret at the click. The row moves by a relative step, so clicking row 5 from row
// 2 calls MoveBy(3), and the column follows. If the row move raises, the column stays.
void TDBGrid::ClickCell(const QModelIndex& cell, QPoint position)
{
    TDataSet* dataSet = model_->ActiveDataSet();
    if (!dataSet || !cell.isValid())
        return;
    const int current = model_->CurrentRow();
    if (cell.row() == current && cell.column() == selectedIndex_) {
        if (!EditorMode())
            editor_.Show(DBGridEditor::Start::CaretAtClick, position);
        return;
    }
    if (cell.row() != current)
        dataSet->MoveBy(cell.row() - current);
    MoveColumn(cell.column());
}

// The base class is not called, so Qt's own drag handling does not run.
void TDBGrid::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void TDBGrid::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so a double
// click on another cell moves to it without opening the editor.
void TDBGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// Layout.

void TDBGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // The base class has handled the new font by now; the row and title heights set by hand must
    // be recomputed.
    if (event->type() == QEvent::FontChange)
        UpdateMetrics();
}

// The editor is a child of the viewport, so after the contents move it must be put back over its
// cell.
void TDBGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    editor_.Place();
}

// Runs when Qt lays the headers and viewport out again, which can shift the current cell without
// any scrolling.
void TDBGrid::updateGeometries()
{
    QTableView::updateGeometries();
    editor_.Place();
}

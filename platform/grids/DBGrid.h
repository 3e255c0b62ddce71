#pragma once
// The data-aware grid over a TDataSource: persistent columns bound by field name, a title
// row and an indicator column in FixedColor, and a cell editor that opens on typing, on F2
// and on a click on the current cell. What the cashier types stays with the editor until
// the cell is left; moving to another row settles the row (posted if changed, an untouched
// new row dropped); leaving the grid writes the editor's text into its field, drops an
// untouched new row and posts nothing. No key leads out of the grid.

#include "AnsiText.h"
#include "DBGridColumns.h"
#include "DBGridEditor.h"
#include "DataSetObserver.h"
#include "Events.h"
#include "InplaceEdit.h"
#include "Scaling.h"

#include <QColor>
#include <QStringList>
#include <QTableView>

class DBGridModel;
class GridHeader;
class TDataSet;
class TDataSource;
class TField;

class TDBGrid : public QTableView,
                public ScaledContents,
                public DesignedFont,
                private TDataSetObserver,
                private TInplaceEdit::Host {
    Q_OBJECT
    Q_PROPERTY(QColor FixedColor READ FixedColor WRITE setFixedColor)
    Q_PROPERTY(QStringList Columns READ ColumnLayout WRITE setColumns)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    // Every character that the grid or its cell editor gets, under the guard. A carriage
    // return arrives after the editor's changed text has been written into its field, and
    // one still in Key afterwards opens or closes the editor. Key 0 consumes the character.
    TKeyPressEvent OnKeyPress;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);

    // The persistent columns; the layout gives them as "FieldName:Width" items.
    const std::vector<TColumn>& Columns() const;
    QStringList ColumnLayout() const;
    void setColumns(const QStringList& items);
    // The columns' widths follow the window's scaling at load.
    void ScaleContents(int multiplier, int divisor) override;

    // The colour of the title row and the indicator column.
    QColor FixedColor() const { return fixedColor_; }
    void setFixedColor(const QColor& color);

    // The current column among the data columns, from 0.
    int SelectedIndex() const { return selectedIndex_; }
    // The column move: the editor's changed text into its field, then, limited to the
    // columns, another column selected in the same row with the editor closed. Posts nothing.
    void SetSelectedIndex(int index);
    // The current column's field; nothing while closed or when the dataset lacks it.
    TField* SelectedField() const;

    // The editor is open on the current cell.
    bool EditorMode() const { return editor_.IsOpen(); }
    TInplaceEdit* InplaceEditor() const { return editor_.Widget(); }

    // Raises EInvalidOperation when the grid or a control that holds it is hidden or disabled.
    void SetFocus();
    // The grid or its editor has the window's focus.
    bool HoldsFocus() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    // What the dataset tells its controls.
    void StateChanged() override;
    void DataSetChanged() override;
    void CurrentChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateRecord() override;

    void UseColumns(std::vector<TColumn> columns);

    // What the cell editor asks of the grid.
    bool CanEditModify() override { return editor_.CanModify(); }
    bool FieldTakes(const QString& character) const override { return editor_.FieldTakes(character); }

    // The grid's keys (DBGridKeys.cpp).
    void GridKeyDown(Word key, TShiftState shift) override;
    void GridKeyPress(char& key) override;
    void TypeCharacters(const AnsiString& bytes);
    void TypeCharacter(const AnsiString& bytes);
    void CtrlKeyDown(TDataSet& dataSet, Word key);
    void NextRow(TDataSet& dataSet);
    void PriorRow(TDataSet& dataSet);
    void Tab(TDataSet& dataSet, bool forward);
    bool TabStop(int column) const;
    void ResetEdit(TDataSet& dataSet);
    void DeleteRow(TDataSet& dataSet);
    bool UntouchedNewRow(const TDataSet& dataSet) const;
    int VisibleRowCount() const;

    void MoveColumn(int index);
    void ClickCell(const QModelIndex& cell, QPoint position);
    void FollowCurrentRow();
    void SyncCurrentCell();
    void UpdateHighlight();
    void UpdateMetrics();
    bool IsPart(const QWidget* widget) const;
    void FocusMoved(QWidget* old, QWidget* now);
    void WriteOnExit();

    DBGridModel* model_;
    GridHeader* titles_;
    GridHeader* indicator_;
    DBGridEditor editor_;
    QWidget* corner_ = nullptr;
    QColor fixedColor_;
    int selectedIndex_ = 0;
};

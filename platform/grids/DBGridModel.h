#pragma once
// The grid's rows as a table model: one row per row of the open dataset (the pending new
// row at its place, one blank row while the dataset holds none), one column per persistent
// column, each cell the text of its field. The model only reads; edits go through the grid.

#include "DBGridColumns.h"
#include "DataSource.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <vector>

class TDataSet;
class TField;

class DBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DBGridModel(QObject* parent = nullptr);

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    const std::vector<TColumn>& Columns() const { return columns_; }
    void SetColumns(std::vector<TColumn> columns);

    // The dataset while it is open and its source enabled; nothing otherwise.
    TDataSet* ActiveDataSet() const;
    // The column's field; nothing while closed or when the dataset lacks it.
    TField* Field(int column) const;
    // The row that stands for the dataset's current row; -1 while closed.
    int CurrentRow() const;

    // The rows as a whole changed; rows are added or removed at the end, so that the
    // columns keep the widths the cashier gave them.
    void Reload();
    void RowChanged(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int DataSetRows() const;

    QPointer<TDataSource> source_;
    std::vector<TColumn> columns_;
    int rows_ = 0;
};

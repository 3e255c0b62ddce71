/*
 * Presents the open dataset behind a data source as table rows and columns. The row count is
 * cached in rows_ and changes only between the begin and end calls that tell the views, so after
 * the dataset gains or loses rows the views keep the old count until Reload runs. Cell texts are
 * not cached: data fetches them from the dataset at each request.
 */
#include "DBGridModel.h"

#include "DataSet.h"
#include "DataSource.h"
#include "NumberText.h"

#include <algorithm>

DBGridModel::DBGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void DBGridModel::SetDataSource(TDataSource* source)
{
    source_ = source;
    Reload();
}

void DBGridModel::SetColumns(std::vector<TColumn> columns)
{
    beginResetModel();
    columns_ = std::move(columns);
    // The reset makes the views ask for everything again, so the count can be retaken here without
    // announcing single rows.
    rows_ = DataSetRows();
    endResetModel();
}

TDataSet* DBGridModel::ActiveDataSet() const
{
    return source_ && source_->State() != dsInactive ? source_->DataSet() : nullptr;
}

TField* DBGridModel::Field(int column) const
{
    TDataSet* dataSet = ActiveDataSet();
    if (!dataSet || column < 0 || column >= int(columns_.size()))
        return nullptr;
    return dataSet->FindField(columns_[column].FieldName);
}

// A negative position in an open dataset becomes row 0, which DataSetRows provides even when the
// dataset is empty.
int DBGridModel::CurrentRow() const
{
    TDataSet* dataSet = ActiveDataSet();
    return dataSet ? std::max(dataSet->CurrentRow(), 0) : -1;
}

int DBGridModel::DataSetRows() const
{
    TDataSet* dataSet = ActiveDataSet();
    return dataSet ? std::max(dataSet->RowCount(), 1) : 0;
}

// Only the difference is announced: from 3 rows to 5, rows 3 to 4 are inserted at the end; from 5
// back to 3, the same two are removed.
void DBGridModel::Reload()
{
    const int rows = DataSetRows();
    if (rows > rows_) {
        beginInsertRows(QModelIndex(), rows_, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows(QModelIndex(), rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // The remaining rows may now stand for other records, so every cell is reported. Without rows
    // or columns there is no corner cell to name.
    if (rows_ > 0 && !columns_.empty())
        emit dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1));
}

void DBGridModel::RowChanged(int row)
{
    if (row >= 0 && row < rows_ && !columns_.empty())
        emit dataChanged(index(row, 0), index(row, int(columns_.size()) - 1));
}

int DBGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int DBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const
{
    TField* field = Field(index.column());
    if (!field)
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return ValueText(field->DataSet()->RowValue(index.row(), field->Index()));
    case Qt::TextAlignmentRole:
        return QVariant(field->Alignment() | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

// A title is the field's display name, which is its name, also when the dataset lacks it.
QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(columns_.size()))
        return columns_[section].FieldName;
    return QVariant();
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

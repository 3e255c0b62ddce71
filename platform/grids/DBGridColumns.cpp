#include "DBGridColumns.h"

#include "Form.h"

std::vector<TColumn> ColumnsFromLayout(const QStringList& items)
{
    std::vector<TColumn> columns;
    for (const QString& item : items) {
        // A field name may hold a colon itself; the width comes after the last one.
        const qsizetype colon = item.lastIndexOf(':');
        bool ok = false;
        const int width = colon > 0 ? item.mid(colon + 1).toInt(&ok) : 0;
        if (!ok || width <= 0)
            throw EReadError("Invalid grid column " + item.toStdString());
        columns.push_back(TColumn{item.left(colon), width});
    }
    return columns;
}

QStringList ColumnsToLayout(const std::vector<TColumn>& columns)
{
    QStringList items;
    for (const TColumn& column : columns)
        items << column.FieldName + ':' + QString::number(column.Width);
    return items;
}

#pragma once
// The grid's persistent columns: each bound to a field by name, with its width in pixels.
// The layout gives them as "FieldName:Width" items.

#include <QString>
#include <QStringList>

#include <vector>

struct TColumn {
    QString FieldName;
    int Width = 0;
};

// Raises EReadError for an item without a name or without a positive width.
std::vector<TColumn> ColumnsFromLayout(const QStringList& items);
QStringList ColumnsToLayout(const std::vector<TColumn>& columns);

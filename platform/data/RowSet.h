#pragma once
// What the provider hands the dataset on open: the columns and every row, each with the
// row identity that later writes address it by.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

struct ColumnInfo {
    QString name;
    QString declaredType;
};

// A cell is null, a whole number (qlonglong), a floating-point number, text or bytes.
using RecordValues = std::vector<QVariant>;

struct DataRow {
    std::int64_t id = 0;
    RecordValues values;
};

struct RowSet {
    std::vector<ColumnInfo> columns;
    std::vector<DataRow> rows;
    // The table that the rows can be written back to; empty when they cannot.
    QString table;
};

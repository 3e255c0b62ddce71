#pragma once
// An open data file as the provider serves it: running a query into a row set, and writing
// single rows back by their row identity. Each write is its own statement and reaches the
// file at once; statements that run again are kept prepared.

#include "DataFile.h"
#include "RowSet.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Statement;

struct ColumnValue {
    QString column;
    QVariant value;
};
using ColumnValues = std::vector<ColumnValue>;

class ProviderSession {
public:
    explicit ProviderSession(DatabaseHandle db);
    ~ProviderSession();

    // Runs a command that returns rows and fetches all of them. A command of the form
    // "select * from <table>" gives rows that can be written back to that table.
    RowSet Fetch(const QString& command);

    // The new row's identity. With no values the row takes the table's defaults.
    std::int64_t Insert(const QString& table, const ColumnValues& values);
    void Update(const QString& table, std::int64_t id, const ColumnValues& values);
    void Delete(const QString& table, std::int64_t id);

private:
    Statement& Prepared(const std::string& sql);
    void Run(Statement& statement);
    void CheckRowFound(const QString& table);

    DatabaseHandle db_;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
};

/*
 * Runs queries into row sets and writes single rows back through SQLite. Fetch stores the table
 * name and each row's rowid, which callers hand back to Update and Delete. The three writers build
 * SQL from quoted names and numbered parameters, take the statement from the cache in Prepared,
 * bind the values and run it to its end. Update and Delete then check that a row was hit.
 */
#include "ProviderSession.h"

#include "ProviderError.h"
#include "SqlText.h"
#include "Statement.h"

#include <sqlite3.h>

#include <optional>

ProviderSession::ProviderSession(DatabaseHandle db) : db_(std::move(db)) {}

// Defined here because destroying the cached statements needs the complete Statement type. Members
// go in reverse order of declaration, so the statements are finalized before the database handle
// is released.
ProviderSession::~ProviderSession() = default;

RowSet ProviderSession::Fetch(const QString& command)
{
    const std::optional<QString> table = SelectAllTable(command);
    // The row identity comes along as a hidden first column.
    const int first = table ? 1 : 0;
    Statement query(db_.get(), table ? "SELECT rowid, * FROM " + QuoteIdentifier(*table) : command.toStdString());
    if (query.IsEmpty())
        ProviderError("The command text is empty.");
    // Both tests are needed: an INSERT with a RETURNING clause has columns but writes. The
    // statement is only prepared at this point, so a refused command has changed nothing.
    if (!query.ReturnsRows() || !query.ReadOnly())
        ProviderError("The command text does not return a result set.");

    RowSet set;
    // Starts past the rowid when there is one, so columns and values keep the same positions and
    // the dataset does not see the extra column.
    for (int c = first; c < query.ColumnCount(); ++c)
        set.columns.push_back({query.ColumnName(c), query.ColumnDeclaredType(c)});
    while (query.Step()) {
        DataRow row;
        if (table)
            row.id = query.Column(0).toLongLong();
        for (int c = first; c < query.ColumnCount(); ++c)
            row.values.push_back(query.Column(c));
        set.rows.push_back(std::move(row));
    }
    // Stays empty for joins, filtered queries and the like; their rows also keep the id 0.
    set.table = table.value_or(QString());
    return set;
}

std::int64_t ProviderSession::Insert(const QString& table, const ColumnValues& values)
{
    std::string sql = "INSERT INTO " + QuoteIdentifier(table);
    if (values.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        std::string names, parameters;
        // Columns A and B give ("A", "B") VALUES (?1, ?2). SQLite numbers parameters from 1, so
        // value i binds to i + 1.
        for (std::size_t i = 0; i < values.size(); ++i) {
            names += (i ? ", " : "") + QuoteIdentifier(values[i].column);
            parameters += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        sql += " (" + names + ") VALUES (" + parameters + ")";
    }
    Statement& insert = Prepared(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        insert.Bind(static_cast<int>(i + 1), values[i].value);
    Run(insert);
    return sqlite3_last_insert_rowid(db_.get());
}

void ProviderSession::Update(const QString& table, std::int64_t id, const ColumnValues& values)
{
    // An empty SET list would not be valid SQL.
    if (values.empty())
        return;
    std::string sql = "UPDATE " + QuoteIdentifier(table) + " SET ";
    for (std::size_t i = 0; i < values.size(); ++i)
        sql += (i ? ", " : "") + QuoteIdentifier(values[i].column) + " = ?" + std::to_string(i + 1);
    // The row identity takes the number after the last value: with two values it is ?3.
    sql += " WHERE rowid = ?" + std::to_string(values.size() + 1);
    Statement& update = Prepared(sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        update.Bind(static_cast<int>(i + 1), values[i].value);
    update.Bind(static_cast<int>(values.size() + 1), QVariant(static_cast<qlonglong>(id)));
    Run(update);
    CheckRowFound(table);
}

void ProviderSession::Delete(const QString& table, std::int64_t id)
{
    Statement& remove = Prepared("DELETE FROM " + QuoteIdentifier(table) + " WHERE rowid = ?1");
    remove.Bind(1, QVariant(static_cast<qlonglong>(id)));
    Run(remove);
    CheckRowFound(table);
}

Statement& ProviderSession::Prepared(const std::string& sql)
{
    // The SQL text is the key, so each set of columns gets its own statement. If preparing throws,
    // the entry stays null and the next call prepares again.
    std::unique_ptr<Statement>& statement = statements_[sql];
    if (!statement)
        statement = std::make_unique<Statement>(db_.get(), sql, true);
    return *statement;
}

void ProviderSession::Run(Statement& statement)
{
    // A write takes effect by being stepped to its end. The reset afterwards clears the bindings
    // for the next use; on a failure Step has already done it.
    while (statement.Step()) {
    }
    statement.Reset();
}

// The row was there when the rows were fetched; another program may have deleted it since.
void ProviderSession::CheckRowFound(const QString& table)
{
    // SQLite counts the rows matched by the last write, even if their values did not change, so 0
    // means the rowid was not found. This must follow directly after the write.
    if (sqlite3_changes(db_.get()) == 0)
        ProviderError("The row no longer exists in table '" + table.toStdString() +
                      "'; another user may have deleted it.");
}

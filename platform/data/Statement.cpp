/*
 * Wraps one SQLite statement from preparing to finalizing. A caller binds values, steps until no
 * row is left, reads columns while Step returns true, and resets before the next use. Failures at
 * each of these steps go out through ProviderError with SQLite's own message.
 */
#include "Statement.h"

#include "ProviderError.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

void EngineError(sqlite3* db, int code)
{
    // The general text for the code is used when the message is empty after trimming.
    ProviderError(sqlite3_errmsg(db), sqlite3_errstr(code));
}

Statement::Statement(sqlite3* db, const std::string& sql, bool reused) : db_(db)
{
    // The persistent flag tells SQLite that the statement will be kept for long. On an error
    // SQLite leaves the pointer null, so there is nothing to finalize although the destructor will
    // not run.
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()),
                                      reused ? SQLITE_PREPARE_PERSISTENT : 0, &stmt_, nullptr);
    if (rc != SQLITE_OK)
        EngineError(db, rc);
}

Statement::~Statement()
{
    // Finalizing a null statement does nothing, so an empty command needs no test.
    sqlite3_finalize(stmt_);
}

bool Statement::ReturnsRows() const
{
    return ColumnCount() > 0;
}

bool Statement::ReadOnly() const
{
    return sqlite3_stmt_readonly(stmt_) != 0;
}

void Statement::Bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    // Tested first, so a null variant is bound as NULL whatever type it carries.
    if (value.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        rc = sqlite3_bind_int64(stmt_, index, value.toLongLong());
    } else if (value.typeId() == QMetaType::Double) {
        rc = sqlite3_bind_double(stmt_, index, value.toDouble());
    } else if (value.typeId() == QMetaType::QByteArray) {
        // The array lives only in this block; SQLITE_TRANSIENT makes SQLite take its own copy
        // before it goes. The text branch needs the same.
        const QByteArray bytes = value.toByteArray();
        rc = sqlite3_bind_blob64(stmt_, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    } else {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text64(stmt_, index, text.constData(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (rc != SQLITE_OK)
        EngineError(db_, rc);
}

bool Statement::Step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Copied before the reset, because the message buffer belongs to the connection and later
    // SQLite calls may overwrite it.
    const std::string message = sqlite3_errmsg(db_);
    Reset();
    ProviderError(message, sqlite3_errstr(rc));
}

void Statement::Reset()
{
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the bound values.
    sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const
{
    // An empty statement counts no columns, so ReturnsRows is false for it.
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Statement::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QString Statement::ColumnDeclaredType(int column) const
{
    // SQLite gives null for an expression column; that becomes an empty type.
    return QString::fromUtf8(sqlite3_column_decltype(stmt_, column));
}

QVariant Statement::Column(int column) const
{
    // The type is that of the stored value, not of the column, so it may differ from row to row.
    // Text and bytes are copied, since SQLite's buffers last only until the next step.
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt_, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                          sqlite3_column_bytes(stmt_, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                                   sqlite3_column_bytes(stmt_, column)));
    default:
        return QVariant();
    }
}

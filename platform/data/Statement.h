#pragma once
// One prepared SQLite statement. Values pass as bound parameters only; a refusal of the
// engine raises the provider's error with the engine's message.

#include <QVariant>

#include <string>

struct sqlite3;
struct sqlite3_stmt;

class Statement {
public:
    // `reused` marks a statement that is kept and run many times.
    Statement(sqlite3* db, const std::string& sql, bool reused = false);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // A text of blanks and comments prepares to no statement.
    bool IsEmpty() const { return stmt_ == nullptr; }
    bool ReturnsRows() const;
    bool ReadOnly() const;

    // Null, whole number, floating-point number, text or bytes.
    void Bind(int index, const QVariant& value);

    // True while a row is there to read. On a failure the statement is reset and the
    // engine's message raised.
    bool Step();

    // Ready to run again, with no values bound.
    void Reset();

    int ColumnCount() const;
    QString ColumnName(int column) const;
    QString ColumnDeclaredType(int column) const;
    QVariant Column(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The message of the engine's last failure on `db` as the provider reports it.
[[noreturn]] void EngineError(sqlite3* db, int code);

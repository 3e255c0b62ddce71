#pragma once
// Real SQLite data files for the data layer's tests, in a temporary folder of their own.

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

struct sqlite3;

// A fixture file of tests/fixtures/data, or the program's default schema (resources/data.sql).
std::string DataFixture(const char* name);
std::string DefaultSchema();

// The message of the EDatabaseError that `action` raises, or "(nothing raised)".
std::string DatabaseErrorOf(const std::function<void()>& action);

// The connection string as the program composes it for a data file.
QString ConnectionStringFor(const QString& dataFile);

class DataFolder {
public:
    DataFolder();
    QString Path(const QString& name = QStringLiteral("data.mdb")) const;
    // A database file made by running `sql`.
    QString MakeDatabase(const std::string& sql, const QString& name = QStringLiteral("data.mdb")) const;
    // The default schema, then the named fixtures.
    QString MakeSaleLines(const std::vector<const char*>& fixtures = {}) const;
    QString WriteFile(const QString& name, const std::string& bytes) const;
    // A copy of the program file `program` under `name`, executable; false when it could
    // not be copied.
    bool PlaceProgram(const QString& program, const QString& name = QStringLiteral("tessivo")) const;

private:
    QTemporaryDir dir_;
};

// Another program on the same file, with a connection of its own.
class OtherCopy {
public:
    explicit OtherCopy(const QString& dataFile);
    ~OtherCopy();
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;

    void Exec(const std::string& sql);
    // The first column of every row, as text ("" for null).
    std::vector<QString> Column(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
};

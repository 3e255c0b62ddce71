/*
 * Makes SQLite files in a temporary folder and opens them over a separate connection, so that a
 * test can prepare data and read back what the program left. SQL text is read from the schema and
 * fixture files, joined, and run by MakeDatabase, which closes its handle before it returns the
 * path. Failures to read, open or run SQL throw std::runtime_error, while PlaceProgram answers
 * false.
 */
#include "DataFiles.h"

#include "ConnectionString.h"
#include "DatabaseError.h"
#include "FileNameText.h"

#include <QFile>
#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Run(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The text is copied before sqlite3_free releases SQLite's buffer; the pointer can be
        // null, hence the fallback.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("fixture SQL failed: " + message);
    }
}

}

// Only EDatabaseError is caught; an exception of another type passes through to the caller.
std::string DatabaseErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EDatabaseError& e) {
        return e.Message();
    }
    return "(nothing raised)";
}

std::string DataFixture(const char* name)
{
    return ReadAll(std::string(TESSIVO_DATA_FIXTURES) + "/" + name);
}

std::string DefaultSchema()
{
    return ReadAll(TESSIVO_DATA_SCHEMA);
}

QString ConnectionStringFor(const QString& dataFile)
{
    // The name goes in as file-system bytes and is quoted, so that a ';' in a folder name does not
    // end the Data Source value; the whole string is then decoded to a QString.
    const std::string text = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
                             QuoteConnectionValue(EncodeFileName(dataFile).toStdString()) +
                             ";Persist Security Info=False;Jet OLEDB:Database Password=''";
    return DecodeFileName(QByteArray::fromStdString(text));
}

DataFolder::DataFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
}

QString DataFolder::Path(const QString& name) const
{
    return dir_.filePath(name);
}

QString DataFolder::MakeDatabase(const std::string& sql, const QString& name) const
{
    const QString path = Path(name);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(EncodeFileName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so it is closed here too;
        // closing a null one does nothing.
        sqlite3_close(db);
        throw std::runtime_error("cannot make " + path.toStdString());
    }
    try {
        Run(db, sql);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    return path;
}

QString DataFolder::MakeSaleLines(const std::vector<const char*>& fixtures) const
{
    std::string sql = DefaultSchema();
    for (const char* fixture : fixtures)
        sql += DataFixture(fixture);
    return MakeDatabase(sql);
}

QString DataFolder::WriteFile(const QString& name, const std::string& bytes) const
{
    const QString path = Path(name);
    std::ofstream out(EncodeFileName(path).toStdString(), std::ios::binary);
    out << bytes;
    return path;
}

bool DataFolder::PlaceProgram(const QString& program, const QString& name) const
{
    const QString path = Path(name);
    // QFile::copy does not overwrite, so an existing file of that name gives false.
    return QFile::copy(program, path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

OtherCopy::OtherCopy(const QString& dataFile)
{
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
    if (sqlite3_open_v2(EncodeFileName(dataFile).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("the other copy cannot open " + dataFile.toStdString());
}

OtherCopy::~OtherCopy()
{
    sqlite3_close(db_);
}

void OtherCopy::Exec(const std::string& sql)
{
    Run(db_, sql);
}

std::vector<QString> OtherCopy::Column(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    std::vector<QString> values;
    // Copied at once, because SQLite's text pointer lasts only until the next step; a null column
    // gives a null pointer, which becomes an empty QString.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        values.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    return values;
}

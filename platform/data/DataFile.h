#pragma once
// The data file behind the provider: an existing SQLite database, opened read-write and
// never created.

#include <QString>

#include <memory>

struct sqlite3;

struct DatabaseCloser {
    void operator()(sqlite3* db) const;
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;

// How long a write waits for another program's lock on the file before it fails: as long
// as a cashier would wait, and short of the desktop's "not responding" alarm, since the
// window does not answer meanwhile.
constexpr int kLockWaitMilliseconds = 3000;

// Opens the file named by `path` (a relative path from the working folder; never read as
// a URI or a special name). Raises the provider's error when the file is missing, cannot
// be opened for reading and writing, is not a database of ours, or is damaged.
DatabaseHandle OpenDataFile(const QString& path);

#include "DataFile.h"

#include "FileNameText.h"
#include "FilePath.h"
#include "ProviderError.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero, 16 bytes
constexpr std::size_t kHeaderSize = 100;

class Failures {
public:
    // The name as the locale shows it; bytes it cannot show stand as U+FFFD.
    explicit Failures(const QString& path) : quoted_("'" + QString::fromUtf8(EncodeFileName(path)).toStdString() + "'") {}

    [[noreturn]] void Missing() const { ProviderError("Could not find file " + quoted_ + "."); }
    [[noreturn]] void Unopenable(const std::string& reason) const
    {
        ProviderError("Could not open file " + quoted_ + ": " + reason + ".");
    }
    [[noreturn]] void Unrecognized() const { ProviderError("Unrecognized database format " + quoted_ + "."); }
    [[noreturn]] void Damaged() const
    {
        ProviderError("The database " + quoted_ + " is damaged and cannot be opened.");
    }

private:
    std::string quoted_;
};

// A path the engine reads as nothing but a file: absolute, so that no "file:" URI and no
// ":memory:" or empty name reaches it. Its bytes are the file system's, whatever the locale.
QByteArray FileName(const QString& path)
{
    const QByteArray name = EncodeFileName(path);
    if (name.startsWith('/'))
        return name;
    std::error_code ec;
    return QByteArray::fromStdString(std::filesystem::current_path(ec).native()) + '/' + name;
}

// The engine refuses a path that leaves no room within its limit for its journal's name
// beside the file, which it calls a file it cannot open.
void CheckLength(const QByteArray& fileName, const Failures& fail)
{
    const int limit = sqlite3_vfs_find(nullptr)->mxPathname - int(std::strlen("-journal"));
    if (fileName.size() > limit)
        fail.Unopenable("its path is " + std::to_string(fileName.size()) +
                        " bytes long, and the database engine takes paths of at most " + std::to_string(limit) +
                        " bytes");
}

// The write-ahead log and its index lie beside the file, so the folder must take new files;
// without them the first post would fail as "attempt to write a readonly database".
void CheckFolderWritable(const QByteArray& fileName, const Failures& fail)
{
    const QByteArray folder = QByteArray::fromStdString(FolderOf(fileName.toStdString()));
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        fail.Unopenable("its folder '" + QString::fromUtf8(folder).toStdString() + "' cannot be written (" +
                        std::strerror(errno) + "), and the database keeps its log there");
}

// An empty file would read to the engine as an empty database, and be written as one.
void CheckHeader(const QByteArray& fileName, const Failures& fail)
{
    // Non-blocking, so that a named pipe in the file's place cannot hang the open.
    const int fd = ::open(fileName.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            fail.Missing();
        fail.Unopenable(std::strerror(errno));
    }
    struct stat st {};
    unsigned char header[kHeaderSize];
    const bool statted = ::fstat(fd, &st) == 0;
    const int statError = errno;
    const ssize_t got = statted && S_ISREG(st.st_mode) ? ::pread(fd, header, kHeaderSize, 0) : 0;
    const int readError = errno;
    ::close(fd);
    if (!statted)
        fail.Unopenable(std::strerror(statError));
    if (S_ISDIR(st.st_mode))
        fail.Unopenable(std::strerror(EISDIR));
    if (!S_ISREG(st.st_mode))
        fail.Unopenable("not a regular file");
    if (got < 0)
        fail.Unopenable(std::strerror(readError));
    if (static_cast<std::size_t>(got) < kHeaderSize || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        fail.Unrecognized();
}

// Reads every page once, so that damage shows now and not in the middle of a receipt.
void CheckReadable(sqlite3* db, const Failures& fail)
{
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    bool intact = true;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            intact = intact && verdict && std::strcmp(verdict, "ok") == 0;
        }
    }
    const std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(check);
    if ((rc & 0xFF) == SQLITE_NOTADB)
        fail.Unrecognized();
    if ((rc & 0xFF) == SQLITE_CORRUPT || !intact)
        fail.Damaged();
    if (rc != SQLITE_OK && rc != SQLITE_DONE)
        ProviderError(message, sqlite3_errstr(rc));
}

// Every post and every delete is a transaction of its own. The write-ahead log makes each
// commit one sync of the log instead of the rollback journal's several, and the full sync
// keeps every commit on the disk before the write returns, so neither a killed program nor a
// power cut loses one; the next open replays the log. A file that cannot change its mode
// (another program in the middle of a write) works in its own mode all the same, only slower.
void UseWriteAheadLog(sqlite3* db)
{
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

}

void DatabaseCloser::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

DatabaseHandle OpenDataFile(const QString& path)
{
    const Failures fail(path);
    if (path.isEmpty())
        fail.Missing();
    const QByteArray fileName = FileName(path);
    CheckHeader(fileName, fail);
    CheckLength(fileName, fail);
    CheckFolderWritable(fileName, fail);

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fileName.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DatabaseHandle db(raw);
    if (rc != SQLITE_OK) {
        const int error = db ? sqlite3_system_errno(db.get()) : 0;
        if (error == ENOENT)
            fail.Missing();
        fail.Unopenable(error ? std::strerror(error) : sqlite3_errstr(rc));
    }
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        fail.Unopenable("it is read-only");
    sqlite3_busy_timeout(db.get(), kLockWaitMilliseconds);
    CheckReadable(db.get(), fail);
    UseWriteAheadLog(db.get());
    return db;
}

// The connection and its provider: opening the data file, every way it can fail, and the
// query's own attempt to connect.

#include "ADODB.h"
#include "DataFiles.h"
#include "FileNameText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// File names appear in the provider's messages between single quotes, with nothing inside them
// escaped.
std::string Quoted(const QString& path)
{
    return "'" + path.toStdString() + "'";
}

// The default tail is the empty password of the program's own string; the password test replaces
// it.
std::string WithDataSource(const std::string& dataSource, const std::string& rest = ";Jet OLEDB:Database Password=''")
{
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + QuoteConnectionValue(dataSource) + rest;
}

// A sale-line file whose pages are 4096 bytes: the schema's page and the table's page.
QString TwoPageFile(const DataFolder& folder)
{
    // Fixing the page size lets DamagedFiles cut and garble at known offsets: page one is bytes 0
    // to 4095, page two 4096 to 8191.
    return folder.MakeDatabase("PRAGMA page_size=4096;" + DefaultSchema() + DataFixture("five_sale_lines.sql"));
}

// Returns at most `size` bytes from the start and fewer from a shorter file, so a caller that asks
// for one byte more than it expects also notices growth.
std::string Cut(const QString& path, std::size_t size)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.read(static_cast<qint64>(size)).toStdString();
}

// Moves `file` to `path` (file-system bytes), making the folders on the way.
QString MoveTo(const QString& file, const QByteArray& path)
{
    const std::filesystem::path target(path.toStdString());
    std::filesystem::create_directories(target.parent_path());
    // Paths are handed over as plain bytes, so names that are not UTF-8 survive. A rename works
    // only within one file system, which holds while both places lie under the test's folder.
    std::filesystem::rename(EncodeFileName(file).toStdString(), target);
    return DecodeFileName(path);
}

// A data.mdb path of exactly `length` bytes under `root`, in folders of at most 200 bytes.
QByteArray PathOfLength(QByteArray root, int length)
{
    // For length 504 and a 30-byte root, the rounds add folders of 200, 200 and 62 bytes, each
    // with its slash. The root grows to 231, 432 and 495, and the 9-byte leaf completes 504. A
    // root already too long just gets the leaf, so callers must start short enough.
    const QByteArray leaf = "/data.mdb";
    while (root.size() + leaf.size() < length) {
        const qsizetype left = length - leaf.size() - root.size() - 1;
        // No folder of a single byte at the end: the last one takes what the one before spares.
        const qsizetype part = left > 200 ? std::min<qsizetype>(200, left - 2) : left;
        root += '/' + QByteArray(part, 'a');
    }
    return root + leaf;
}

class ConnectionTest : public ::testing::Test {
protected:
    // The object name is the prefix of the component's own messages, such as the one for changing
    // the string while open.
    ConnectionTest() { connection.setObjectName(QStringLiteral("ADOConnection1")); }

    // The provider's message for `text`; the connection must stay closed.
    std::string Refusal(const std::string& text)
    {
        // A string can be set only while the connection is closed. A refused attempt leaves it
        // closed, so one test can call this many times in a row.
        connection.SetConnectionString(QString::fromUtf8(text));
        const std::string message = DatabaseErrorOf([&] { connection.SetConnected(true); });
        EXPECT_FALSE(connection.Connected());
        return message;
    }

    // Members are destroyed in reverse order, so the connection goes before the folder that holds
    // its file.
    DataFolder folder;
    TADOConnection connection;
};

TEST_F(ConnectionTest, OpensTheDataFileWithTheProgramsString)
{
    connection.SetConnectionString(ConnectionStringFor(folder.MakeSaleLines()));
    connection.SetConnected(true);
    EXPECT_TRUE(connection.Connected());
    connection.SetConnected(false);
    EXPECT_FALSE(connection.Connected());
}

TEST_F(ConnectionTest, FoldersWhoseNamesWouldBreakAnUnquotedString)
{
    // Each name tests another hazard of an unquoted value: a semicolon ends it, blanks at its ends
    // are trimmed, and quotes or an equals sign could be taken for syntax.
    for (const char* name : {"收银台", "a;b", "it's", "say \"hi\"", " lead", "trail ", "x=y"}) {
        const QString sub = QString::fromUtf8(name);
        ASSERT_TRUE(QDir(folder.Path(QString())).mkdir(sub)) << name;
        const QString file = folder.MakeSaleLines();
        const QString target = folder.Path(sub + "/data.mdb");
        ASSERT_TRUE(QFile::rename(file, target));
        // A fresh connection for each folder, since one that is open refuses a new string.
        TADOConnection other;
        other.SetConnectionString(ConnectionStringFor(target));
        EXPECT_NO_THROW(other.Open()) << name;
        EXPECT_TRUE(other.Connected()) << name;
    }
}

TEST_F(ConnectionTest, MissingFileIsNotCreated)
{
    const QString path = folder.Path();
    EXPECT_EQ(Refusal(WithDataSource(path.toStdString())), "Could not find file " + Quoted(path));
    // SQLite's plain open creates a file that is missing, which would turn a wrong path into an
    // empty database; the refusal must leave nothing behind.
    EXPECT_FALSE(QFileInfo::exists(path));
    const QString inMissingFolder = folder.Path(QStringLiteral("gone/data.mdb"));
    EXPECT_EQ(Refusal(WithDataSource(inMissingFolder.toStdString())), "Could not find file " + Quoted(inMissingFolder));
    EXPECT_EQ(Refusal(WithDataSource("")), "Could not find file ''");
}

TEST_F(ConnectionTest, OnlyFileNamesReachTheEngine)
{
    // A URI naming a real data file, and the engine's special names, are file names like
    // any other and name no file here.
    const QString real = folder.MakeSaleLines();
    const std::string uri = "file:" + real.toStdString();
    EXPECT_EQ(Refusal(WithDataSource(uri)), "Could not find file '" + uri + "'");
    // SQLite itself takes this name for a database in memory, so a connection that succeeded here
    // would lose its rows on closing.
    EXPECT_EQ(Refusal(WithDataSource(":memory:")), "Could not find file ':memory:'");
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral(":memory:"))));
}

TEST_F(ConnectionTest, FilesThatAreNotDatabasesOfOurs)
{
    // The explicit length of 20 is needed because the literal holds zero bytes, at the first of
    // which a plain conversion would stop. With the padding the file is 2048 bytes long.
    const std::string jetHeader = std::string("\x00\x01\x00\x00Standard Jet DB\x00", 20) + std::string(2028, '\0');
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"text.mdb", "Provider=Microsoft.Jet.OLEDB.4.0\r\nthis is a text file\r\n"},
        {"jet.mdb", jetHeader},
        {"empty.mdb", ""},
        {"short.mdb", "SQLite format 3"},
    };
    for (const auto& [name, bytes] : cases) {
        const QString path = folder.WriteFile(QString::fromUtf8(name), bytes);
        EXPECT_EQ(Refusal(WithDataSource(path.toStdString())), "Unrecognized database format " + Quoted(path)) << name;
        // Reading one byte past the written size catches a file that grew as well as one whose
        // bytes changed; a refused file must stay as it was.
        EXPECT_EQ(Cut(path, bytes.size() + 1), bytes) << name << " was changed";
    }
}

// All four files begin with an intact database header, so they are recognised as databases and
// reported as damaged, unlike the unrecognized formats above.
TEST_F(ConnectionTest, DamagedFiles)
{
    const QString whole = TwoPageFile(folder);
    const std::string bytes = Cut(whole, 1 << 20);
    ASSERT_EQ(bytes.size(), 8192u);
    std::string garbled = bytes;
    // Starts 8 bytes into the second page and overwrites every seventh byte to its end. The schema
    // page stays whole, so the damage lies in the table's page alone and reading the schema is not
    // enough to find it.
    for (std::size_t i = 4096 + 8; i < 8192; i += 7)
        garbled[i] = static_cast<char>(0xA5);
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"header-only.mdb", bytes.substr(0, 100)},
        {"one-page.mdb", bytes.substr(0, 4096)},
        {"page-and-a-half.mdb", bytes.substr(0, 6144)},
        {"garbled.mdb", garbled},
    };
    for (const auto& [name, content] : cases) {
        const QString path = folder.WriteFile(QString::fromUtf8(name), content);
        EXPECT_EQ(Refusal(WithDataSource(path.toStdString())),
                  "The database " + Quoted(path) + " is damaged and cannot be opened")
            << name;
    }
}

TEST_F(ConnectionTest, FileThatCannotBeOpened)
{
    // Permissions do not stop root, so the unreadable file is a folder in its place.
    const QString path = folder.Path();
    // A folder named like the data file exists but cannot be opened as a file, for root or anyone
    // else; the end of the message is the system's reason.
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(Refusal(WithDataSource(path.toStdString())), "Could not open file " + Quoted(path) + ": Is a directory");
}

TEST_F(ConnectionTest, AFolderNamedInAnotherEncodingIsFoundByItsBytes)
{
    // 收银 in GBK, as an archive made on a Chinese Windows unpacks it on a UTF-8 system.
    const QByteArray gbk = EncodeFileName(folder.Path(QString())) + "\xca\xd5\xd2\xf8/data.mdb";
    const QString path = MoveTo(folder.MakeSaleLines({"five_sale_lines.sql"}), gbk);
    EXPECT_EQ(EncodeFileName(path), gbk);
    // Built in bytes and decoded once as a whole, the way FormCreate does it. Reading these bytes
    // as UTF-8 would replace the folder's name with substitute characters, and the file would not
    // be found.
    const std::string text = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + gbk.toStdString() + ";Jet OLEDB:Database Password=''";
    connection.SetConnectionString(DecodeFileName(QByteArray::fromStdString(text)));
    EXPECT_NO_THROW(connection.Open());
    EXPECT_TRUE(connection.Connected());
}

TEST_F(ConnectionTest, APathTooLongForTheEngineIsRefusedAsSuch)
{
    const QByteArray root = EncodeFileName(folder.Path(QStringLiteral("long")));
    // 504 and 505 bytes sit on either side of the limit, so an error of one in the check fails one
    // half of the test. Separate folders keep the two files apart.
    const QString fits = MoveTo(folder.MakeSaleLines(), PathOfLength(root + "/fits", 504));
    connection.SetConnectionString(ConnectionStringFor(fits));
    EXPECT_NO_THROW(connection.Open());
    // Refusal sets a new string below, which an open connection would not accept.
    connection.Close();

    const QString tooLong = MoveTo(folder.MakeSaleLines(), PathOfLength(root + "/too", 505));
    EXPECT_EQ(Refusal(WithDataSource(tooLong.toStdString())),
              "Could not open file " + Quoted(tooLong) +
                  ": its path is 505 bytes long, and the database engine takes paths of at most 504 bytes");
}

// The write-ahead log needs the folder. Root writes anywhere, so as root the attempt is made
// by another user, in a child process that may give its rights up.
TEST_F(ConnectionTest, AFolderThatCannotBeWrittenIsRefusedAsSuch)
{
    // In this style the child starts the test program anew and runs this test again up to the exit
    // check, so it has its own paths. That is why the attempt compares the message itself and
    // reports by exit code.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString shop = folder.Path(QStringLiteral("shop"));
    const QString path = MoveTo(folder.MakeSaleLines(), EncodeFileName(shop + "/data.mdb"));
    // The file is writable for others and the outer folder can be passed through, so the missing
    // write right on the shop folder is the only obstacle left.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
    ASSERT_TRUE(QFile::setPermissions(shop, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(folder.Path(QString()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                QFile::ReadOther | QFile::ExeOther));
    const std::string expected = "Could not open file " + Quoted(path) + ": its folder " + Quoted(shop) +
                                 " cannot be written (Permission denied), and the database keeps its log there";
    const auto attempt = [&] {
        constexpr uid_t kNobody = 65534;
        // The group must change first: once setuid has given up root, setgid would be refused. Any
        // other user goes on as is, since the folder denies writing to its owner too. Exit code 2
        // marks rights that could not be dropped, apart from 1 for a wrong message.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(2);
        const std::string message = Refusal(WithDataSource(path.toStdString()));
        std::fprintf(stderr, "%s\n", message.c_str());
        // _exit ends the child without running destructors or returning into the test; the message
        // is already out, as stderr is not buffered.
        _exit(message == expected ? 0 : 1);
    };
    EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), "");
    // Without the write right back, a user other than root could not remove the file in this
    // folder afterwards.
    QFile::setPermissions(shop, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ConnectionTest, ProviderAndPassword)
{
    const std::string path = folder.MakeSaleLines().toStdString();
    EXPECT_EQ(Refusal("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + path),
              "Provider 'Microsoft.ACE.OLEDB.12.0' cannot be found. It may not be properly installed");
    EXPECT_EQ(Refusal("Data Source=" + path), "No provider is named in the connection string");
    EXPECT_EQ(Refusal(""), "No provider is named in the connection string");
    EXPECT_EQ(Refusal(WithDataSource(path, ";Jet OLEDB:Database Password='secret'")), "Not a valid password");
    EXPECT_EQ(Refusal(WithDataSource(path, ";Jet OLEDB:Database Password=secret")), "Not a valid password");

    // Keys and the provider's name are matched whatever their case, and the password key may be
    // missing altogether.
    connection.SetConnectionString(QString::fromUtf8("provider=microsoft.jet.oledb.4.0;data source=" + path));
    EXPECT_NO_THROW(connection.Open());
}

TEST_F(ConnectionTest, StringIsKeptWhileConnected)
{
    const QString path = folder.MakeSaleLines();
    connection.SetConnectionString(ConnectionStringFor(path));
    connection.Open();
    // The refused change must also leave the old string in place, not just raise the error.
    EXPECT_EQ(DatabaseErrorOf([&] { connection.SetConnectionString(QString()); }),
              "ADOConnection1: Cannot change the connection string of an open connection");
    EXPECT_EQ(connection.ConnectionString(), ConnectionStringFor(path));
}

class QueryConnectsTest : public ConnectionTest {
protected:
    QueryConnectsTest()
    {
        query.setObjectName(QStringLiteral("ADOQuery1"));
        query.SetConnection(&connection);
        query.SQL().Add(QStringLiteral("select * from xiaoshou"));
    }
    std::string OpenFailure()
    {
        return DatabaseErrorOf([&] { query.Open(); });
    }

    // Declared in the derived class, the query is destroyed before the connection it points to.
    TADOQuery query;
};

TEST_F(QueryConnectsTest, EachOpenMakesOneAttemptUntilTheFileIsThere)
{
    // This is the path at which MakeSaleLines later puts the file, so the same string fails twice
    // and then succeeds without being set again. The window counts on this when it starts without
    // a connection.
    const QString path = folder.Path();
    connection.SetConnectionString(ConnectionStringFor(path));
    EXPECT_EQ(OpenFailure(), "Could not find file " + Quoted(path));
    EXPECT_FALSE(query.Active());
    EXPECT_EQ(OpenFailure(), "Could not find file " + Quoted(path));

    folder.MakeSaleLines({"five_sale_lines.sql"});
    query.Open();
    EXPECT_TRUE(connection.Connected());
    EXPECT_EQ(query.RecordCount(), 5);

    // Once open, the connection stays open: reopening the query reads through it even when
    // the file can no longer be found by its name.
    query.Close();
    EXPECT_TRUE(connection.Connected());
    ASSERT_TRUE(QFile::rename(path, folder.Path(QStringLiteral("moved.mdb"))));
    query.Open();
    EXPECT_EQ(query.RecordCount(), 5);
}

TEST_F(QueryConnectsTest, WithoutAStringEveryAttemptFails)
{
    EXPECT_EQ(OpenFailure(), "No provider is named in the connection string");
    EXPECT_EQ(OpenFailure(), "No provider is named in the connection string");
}

TEST_F(QueryConnectsTest, MissingTableOrConnection)
{
    connection.SetConnectionString(ConnectionStringFor(folder.MakeDatabase("CREATE TABLE other (x TEXT);")));
    EXPECT_EQ(OpenFailure(), "no such table: xiaoshou");
    // Connecting and running the query fail separately: the file opened, so the connection stays
    // up while the query stays closed.
    EXPECT_TRUE(connection.Connected());
    EXPECT_FALSE(query.Active());

    query.SetConnection(nullptr);
    EXPECT_EQ(OpenFailure(), "ADOQuery1: Missing Connection or ConnectionString");
}

TEST_F(QueryConnectsTest, ClosingOrDestroyingTheConnectionClosesTheQuery)
{
    connection.SetConnectionString(ConnectionStringFor(folder.MakeSaleLines({"five_sale_lines.sql"})));
    query.Open();
    connection.Close();
    EXPECT_FALSE(query.Active());

    // The query only points to its connection and does not own it. Destroying the connection must
    // close the query and clear that pointer, or the query's next use would reach freed memory.
    auto owned = std::make_unique<TADOConnection>();
    owned->SetConnectionString(connection.ConnectionString());
    query.SetConnection(owned.get());
    query.Open();
    owned.reset();
    EXPECT_FALSE(query.Active());
    EXPECT_EQ(query.Connection(), nullptr);
}

}

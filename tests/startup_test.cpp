// The real program started in a folder of its own: it finds data.mdb beside itself, whatever
// the working folder and whatever bytes name the folder, and ends on a terminating signal
// without emptying the sale lines.

#include "DataFiles.h"
#include "FileNameText.h"
#include "Spawn.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class Startup : public ::testing::Test {
protected:
    // Copies the program into `subfolder` (file-system bytes) with a data.mdb holding five
    // sale lines.
    fs::path Install(const std::string& subfolder)
    {
        const fs::path dir = fs::path(EncodeFileName(folder.Path(QString())).toStdString()) / subfolder;
        fs::create_directories(dir);
        fs::copy_file(TESSIVO_PROGRAM, dir / "tessivo");
        const QString made = folder.MakeDatabase(DefaultSchema() + DataFixture("five_sale_lines.sql"), "made.mdb");
        fs::rename(EncodeFileName(made).toStdString(), dir / "data.mdb");
        return dir;
    }

    // Starts the program from another working folder, waits until it holds data.mdb open
    // (its write-ahead log beside the file), then ends the session, which must end it with
    // exit code 0. False when it never connected.
    bool ConnectsThenEnds(const fs::path& dir)
    {
        RunningProgram program({(dir / "tessivo").native()}, EncodeFileName(elsewhere.Path(QString())).toStdString());
        const bool connected =
            program.WaitFor([&] { return fs::exists(dir / "data.mdb-wal") || program.Ended(); }, 20000) &&
            !program.Ended();
        program.Signal(SIGTERM);
        program.WaitFor([&] { return program.Ended(); }, 10000);
        EXPECT_EQ(program.ExitCode(), 0) << program.Output();
        return connected;
    }

    DataFolder folder;
    DataFolder elsewhere;
};

TEST_F(Startup, ConnectsBesideItselfWhateverNamesItsFolder)
{
    // The last is 收银 in GBK bytes, as an archive made on a Chinese Windows unpacks it here.
    for (const std::string sub : {"shop", "收银台/誠品", "a;b", "\xca\xd5\xd2\xf8"}) {
        const fs::path dir = Install(sub);
        EXPECT_TRUE(ConnectsThenEnds(dir)) << sub;
        // The session ended without the close, so the sale lines are kept for the next start;
        // the connection was closed on the way out, which takes the log back into the file.
        EXPECT_EQ(OtherCopy(DecodeFileName(QByteArray::fromStdString((dir / "data.mdb").native())))
                      .Column("select count(*) from xiaoshou"),
                  std::vector<QString>{"5"})
            << sub;
        EXPECT_FALSE(fs::exists(dir / "data.mdb-wal")) << sub;
        // Qt's own file names could not take the GBK folder away with the temporary one.
        fs::remove_all(dir);
    }
}

} // namespace

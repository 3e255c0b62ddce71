// The real program started in a folder of its own: it finds data.mdb beside itself, whatever
// the working folder, and ends on a terminating signal without emptying the sale lines.

#include "DataFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

class Startup : public ::testing::Test {
protected:
    // Copies the program into `subfolder` with a data.mdb holding five sale lines.
    QString Install(const QString& subfolder)
    {
        const QString dir = folder.Path(subfolder);
        QDir().mkpath(dir);
        EXPECT_TRUE(folder.PlaceProgram(TESSIVO_PROGRAM, subfolder + "/tessivo"));
        folder.MakeDatabase(DefaultSchema() + DataFixture("five_sale_lines.sql"), subfolder + "/data.mdb");
        return dir;
    }

    // Starts the program from another working folder, lets it come up, then ends the
    // session. A box left open by a failed start would hold it up: it then does not end.
    int RunAndTerminate(const QString& dir)
    {
        QProcess program;
        program.setWorkingDirectory(elsewhere.Path(QString()));
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(dir + "/tessivo", QStringList());
        EXPECT_TRUE(program.waitForStarted(5000));
        QThread::msleep(1500);
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        const bool ended = program.waitForFinished(5000);
        if (!ended) {
            program.kill();
            program.waitForFinished(2000);
            return -1;
        }
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
        return program.exitCode();
    }

    DataFolder folder;
    DataFolder elsewhere;
};

TEST_F(Startup, ConnectsBesideItselfInOrdinaryChineseAndSemicolonFolders)
{
    for (const QString& sub : {QString("shop"), QStringLiteral("收银台/誠品"), QString("a;b")}) {
        const QString dir = Install(sub);
        EXPECT_EQ(RunAndTerminate(dir), 0) << sub.toStdString();
        // The session ended without the close, so the sale lines are kept for the next start.
        EXPECT_EQ(OtherCopy(dir + "/data.mdb").Column("select count(*) from xiaoshou"), std::vector<QString>{"5"});
    }
}

} // namespace

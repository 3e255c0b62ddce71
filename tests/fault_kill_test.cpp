// The program killed (SIGKILL) with work under way: data.mdb passes SQLite's integrity check
// afterwards, and every sale line the program had posted is in it and in the window at the
// next start; a line still pending is not. A print killed half-way leaves nothing of the
// receipt in the temporary folder. The program is the cashier program (the
// program's own start-up with commands on standard input) copied into a folder of its own.

#include "DataFiles.h"
#include "PrivateCups.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

namespace {

class Cashier {
public:
    // `temporaryFolder` is the program's TMPDIR when given.
    Cashier(const QString& program, const QString& workingFolder, const QString& temporaryFolder = {})
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!temporaryFolder.isEmpty())
            environment.insert("TMPDIR", temporaryFolder);
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(workingFolder);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, QStringList());
        process_.waitForStarted(5000);
    }
    ~Cashier() { Kill(); }

    // Sends the command and waits for the answer that starts with `answer`; "" when none came.
    QString Ask(const QString& command, const QString& answer)
    {
        process_.write((command + "\n").toUtf8());
        return WaitFor(answer);
    }

    QString WaitFor(const QString& answer)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            Take();
            for (; seen_ < lines.size(); ++seen_)
                if (lines[seen_].startsWith(answer))
                    return lines[seen_++];
            process_.waitForReadyRead(100);
        }
        return QString();
    }

    // The exit code once the program has ended on its own; -1 when it does not.
    int ExitCode()
    {
        if (!process_.waitForFinished(10000) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        Take();
        return process_.exitCode();
    }

    // SIGKILL; the lines written before it are all read.
    void Kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(5000);
        Take();
    }

    QStringList lines;

private:
    void Take()
    {
        buffer_ += process_.readAllStandardOutput();
        for (qsizetype end; (end = buffer_.indexOf('\n')) >= 0; buffer_.remove(0, end + 1))
            lines << QString::fromUtf8(buffer_.left(end));
    }

    QProcess process_;
    QByteArray buffer_;
    qsizetype seen_ = 0;
};

// Every file in the folder and its subfolders (Qt keeps an empty runtime folder there when the
// session names none).
QStringList FilesUnder(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    return files;
}

class KilledProgram : public ::testing::Test {
protected:
    KilledProgram()
    {
        folder.PlaceProgram(TESSIVO_CASHIER_PROGRAM);
        folder.MakeSaleLines();
    }

    QString Program() const { return folder.Path("tessivo"); }
    std::unique_ptr<Cashier> Start(const QString& temporaryFolder = {})
    {
        return std::make_unique<Cashier>(Program(), elsewhere.Path(QString()), temporaryFolder);
    }

    std::vector<QString> StoredNames() { return OtherCopy(folder.Path()).Column("SELECT \"品名\" FROM xiaoshou ORDER BY rowid"); }

    void ExpectIntactFile() { EXPECT_EQ(OtherCopy(folder.Path()).Column("PRAGMA integrity_check"), std::vector<QString>{"ok"}); }

    // What the window shows at the next start.
    QString ShownAtTheNextStart() { return Start()->Ask("shown", "shown"); }

    DataFolder folder;
    DataFolder elsewhere;
};

TEST_F(KilledProgram, WhileALineIsPendingEveryPostedLineIsThereAtTheNextStart)
{
    auto cashier = Start();
    for (const char* name : {"苹果", "矿泉水", "面包"})
        ASSERT_EQ(cashier->Ask(QString("post ") + name, "posted"), QString("posted ") + name);
    ASSERT_EQ(cashier->Ask("type 未完", "typed"), "typed 未完");
    cashier->Kill();

    ExpectIntactFile();
    EXPECT_EQ(StoredNames(), (std::vector<QString>{"苹果", "矿泉水", "面包"}));
    EXPECT_EQ(ShownAtTheNextStart(), "shown 3 苹果|矿泉水|面包");
}

TEST_F(KilledProgram, WhileAReceiptIsPrintingTheLineThePrintPostedIsThereToo)
{
    PrivateCups cups;
    QTemporaryDir temporary;
    auto cashier = Start(temporary.path());
    ASSERT_EQ(cashier->Ask("post 苹果", "posted"), "posted 苹果");
    ASSERT_EQ(cashier->Ask("post 矿泉水", "posted"), "posted 矿泉水");
    ASSERT_EQ(cashier->Ask("type 面包", "typed"), "typed 面包");
    // Four heading lines, then the first sale line's name and quantity: the walk has begun,
    // so the typed line has been posted, and the job is open.
    ASSERT_EQ(cashier->Ask("print 6", "drawn"), "drawn 6");
    cashier->Kill();

    ExpectIntactFile();
    EXPECT_EQ(StoredNames(), (std::vector<QString>{"苹果", "矿泉水", "面包"}));
    EXPECT_EQ(ShownAtTheNextStart(), "shown 3 苹果|矿泉水|面包");
    EXPECT_TRUE(cups.CapturedJobs().empty());
    EXPECT_EQ(FilesUnder(temporary.path()), QStringList());
}

// Rows that the events say are in the file: posted since the last completed clearing. A
// post under way may have reached the file; a clearing under way has deleted the first of
// them, one at a time.
::testing::AssertionResult FileMatches(const QStringList& events, std::vector<QString> written,
                                       const std::vector<QString>& stored)
{
    QString inFlight;
    bool clearing = false;
    for (const QString& event : events) {
        const QString name = event.section(' ', 1);
        if (event.startsWith("posting ")) {
            inFlight = name;
        } else if (event.startsWith("posted ")) {
            written.push_back(name);
            inFlight.clear();
        } else if (event == "clearing") {
            clearing = true;
        } else if (event == "cleared") {
            written.clear();
            clearing = false;
        }
    }
    const bool suffix = stored.size() <= written.size() &&
                        std::equal(stored.begin(), stored.end(), written.end() - static_cast<long>(stored.size()));
    if (clearing ? suffix : stored == written)
        return ::testing::AssertionSuccess();
    if (!clearing && !inFlight.isEmpty()) {
        written.push_back(inFlight);
        if (stored == written)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the file holds " << stored.size() << " rows, unlike the "
                                         << events.size() << " events " << events.join(", ").toStdString();
}

TEST_F(KilledProgram, AtAnyMomentOfPostsAndClearingsTheFileHoldsWhatWasWritten)
{
    int round = 0;
    for (int delayMs : {0, 3, 7, 12, 20, 33, 50, 80, 120, 200}) {
        ++round;
        const std::vector<QString> before = StoredNames();
        auto cashier = Start();
        QStringList shownNames;
        for (const QString& name : before)
            shownNames << name;
        ASSERT_EQ(cashier->Ask("shown", "shown"), QString("shown %1 %2").arg(before.size()).arg(shownNames.join('|')))
            << "round " << round;
        const QString prefix = QString("r%1-").arg(round);
        ASSERT_FALSE(cashier->Ask("churn " + prefix, "posting").isEmpty());
        QThread::msleep(static_cast<unsigned long>(delayMs));
        cashier->Kill();

        ExpectIntactFile();
        QStringList events;
        for (const QString& line : cashier->lines)
            if (!line.startsWith("shown"))
                events << line;
        EXPECT_TRUE(FileMatches(events, before, StoredNames())) << "round " << round;
    }
}

// A failure that escapes every guard mid-receipt ends the program with exit code 1 after the
// closing steps: the open job is cancelled, so nothing of the receipt is printed or left
// behind, and the connection is closed, which takes the write-ahead log back into the file.
TEST_F(KilledProgram, AFatalFailureMidReceiptCancelsTheJobAndClosesTheFile)
{
    PrivateCups cups;
    QTemporaryDir temporary;
    auto cashier = std::make_unique<Cashier>(Program(), elsewhere.Path(QString()), temporary.path());
    ASSERT_EQ(cashier->Ask("post 苹果", "posted"), "posted 苹果");
    ASSERT_EQ(cashier->Ask("fail 6", "drawn"), "drawn 6");
    EXPECT_EQ(cashier->ExitCode(), 1);
    EXPECT_FALSE(cashier->WaitFor("box Exception EOSError in module tessivo at ").isEmpty());
    EXPECT_EQ(cashier->WaitFor("Out of"), "Out of window handles.");

    EXPECT_FALSE(QFile::exists(folder.Path("data.mdb-wal")));
    ExpectIntactFile();
    EXPECT_EQ(StoredNames(), std::vector<QString>{"苹果"});
    QDirIterator left(temporary.path(), {"*.pdf"}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(left.hasNext()) << left.next().toStdString();
    EXPECT_TRUE(cups.CapturedJobs().empty());
}

} // namespace

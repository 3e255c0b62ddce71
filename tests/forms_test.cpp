// The application object: the title rule, the error box and its guard, the fatal path.

#include "Application.h"
#include "BoxRecorder.h"
#include "Exceptions.h"
#include "Guard.h"
#include "MessageText.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A program path and the title expected from it.
struct TitleCase {
    const char* path;
    const char* title;
};

class TitleRule : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleRule, FromProgramFileName)
{
    // toStdString gives UTF-8, which is what the Chinese literals in the cases are compared as.
    EXPECT_EQ(TitleFromFileName(GetParam().path).toStdString(), GetParam().title);
}

// The cases fix the rule: the directory goes, the name is cut at its first dot, the first
// character stays as it is and the rest becomes lower case. So RECEIPT.NEW.EXE gives Receipt,
// tessivo gets no capital, and .hidden has nothing before its dot and gives an empty title.
INSTANTIATE_TEST_SUITE_P(Names, TitleRule,
                         ::testing::Values(TitleCase{"/opt/shop/tessivo", "tessivo"},
                                           TitleCase{"/x/RECEIPT.NEW", "Receipt"},
                                           TitleCase{"/x/RECEIPT.NEW.EXE", "Receipt"},
                                           TitleCase{"tessivo", "tessivo"},
                                           TitleCase{"/x/.hidden", ""},
                                           TitleCase{"/x/收银CASH", "收银cash"}));

struct StopCase {
    const char* message;
    const char* shown;
};

class FullStopRule : public ::testing::TestWithParam<StopCase> {};

TEST_P(FullStopRule, AppendedWhenLastByteSortsAfterFullStop)
{
    EXPECT_EQ(ErrorBoxText(GetParam().message).toStdString(), GetParam().shown);
}

// The full stop is 0x2E. A final 5 (0x35) or colon (0x3A) sorts after it and gets one; a space, !,
// ) and - sort before it and don't, nor does a full stop itself. The last UTF-8 byte of 库 is 0x93,
// so bytes must compare as unsigned: as a signed char it would be negative. An empty message has
// no last byte and stays empty.
INSTANTIATE_TEST_SUITE_P(Endings, FullStopRule,
                         ::testing::Values(StopCase{"Printing in progress", "Printing in progress."},
                                           StopCase{"I/O error 105", "I/O error 105."},
                                           StopCase{"Label:", "Label:."},
                                           StopCase{"数据库", "数据库."},
                                           StopCase{"Done.", "Done."},
                                           StopCase{"(closed)", "(closed)"},
                                           StopCase{"Stop!", "Stop!"},
                                           StopCase{"trailing ", "trailing "},
                                           StopCase{"a-", "a-"},
                                           StopCase{"", ""}));

TEST(FatalText, NamesClassModuleAndPlace)
{
    // The place is padded to eight upper-case hexadecimal digits, and the message follows the same
    // full stop rule as the error box: "No display" gains one and "Done." isn't doubled.
    EXPECT_EQ(FatalErrorText("EOSError", "tessivo", 0x1A2Bul, "No display").toStdString(),
              "Exception EOSError in module tessivo at 00001A2B.\nNo display.");
    EXPECT_EQ(FatalErrorText("EAbort", "tessivo", 0, "Done.").toStdString(),
              "Exception EAbort in module tessivo at 00000000.\nDone.");
}

TEST(Guard, ShowsTheMessageWithTheTitleAndGoesOn)
{
    BoxRecorder boxes;
    EXPECT_FALSE(Guarded([] { throw EInvalidOperation("Cannot focus a disabled or invisible window"); }));
    // An ASSERT, because the lines below index the first box.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].caption, Application->Title());
    EXPECT_EQ(boxes.boxes[0].text, "Cannot focus a disabled or invisible window.");
    EXPECT_EQ(boxes.boxes[0].icon, BoxIcon::Stop);
    EXPECT_EQ(boxes.boxes[0].buttons, QStringList{"OK"});

    bool ranOn = false;
    EXPECT_TRUE(Guarded([&] { ranOn = true; }));
    EXPECT_TRUE(ranOn);
    // Still the one box from the failure above: a function that runs through returns true and
    // shows nothing.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST(Guard, DropsEAbortSilently)
{
    BoxRecorder boxes;
    // The result is false as for other failures, so a caller can still tell that the function
    // didn't finish.
    EXPECT_FALSE(Guarded([] { throw EAbort("Operation aborted"); }));
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST(Guard, ShowsForeignExceptionsToo)
{
    BoxRecorder boxes;
    Guarded([] { throw std::runtime_error("bad state"); });
    EXPECT_FALSE(Guarded([] { throw 42; }));
    // A standard exception shows its what() text with a full stop added; a thrown int carries no
    // text and gets a fixed one. The parentheses keep the macro from splitting the list at its
    // comma.
    EXPECT_EQ(boxes.Texts(), (QStringList{"bad state.", "Unknown exception."}));
}

// The fatal path ends its process, so it is watched from outside in a child. The caller owns the
// returned QProcess. After 20 seconds it is returned even if still running, and its destructor
// then kills the child.
QProcess* RunProbe(const QStringList& args, const QProcessEnvironment& env)
{
    auto* probe = new QProcess;
    probe->setProcessEnvironment(env);
    probe->start(FATAL_PROBE, args);
    probe->waitForFinished(20000);
    return probe;
}

TEST(Fatal, FailureOutOfTheEntryShowsApplicationErrorAndExitsWithOne)
{
    auto env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the child start without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* where : {"entry", "loop"}) {
        std::unique_ptr<QProcess> probe(RunProbe({where}, env));
        EXPECT_EQ(probe->exitStatus(), QProcess::NormalExit) << where;
        EXPECT_EQ(probe->exitCode(), 1) << where;
        const QString out = QString::fromUtf8(probe->readAllStandardOutput());
        // Anchored at both ends, so the box has to be the whole output. A dot doesn't match a line
        // break here, so the message is a single line ending in a full stop.
        EXPECT_TRUE(QRegularExpression(R"(^\[Application Error\]\nException E\w+ in module fatal_probe at )"
                                       R"([0-9A-F]{8}\.\n.+\.\n$)")
                        .match(out)
                        .hasMatch())
            << where << ": " << out.toStdString();
    }
}

TEST(Entry, QtsOwnOptionsOnTheCommandLineChangeNothing)
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // To Qt, -reverse means a right-to-left layout and -platform picks another plugin. The
    // expected output still says left to right.
    std::unique_ptr<QProcess> probe(RunProbe({"qt", "-reverse", "-qwindowtitle", "HELLO", "-platform", "minimal"}, env));
    EXPECT_EQ(probe->exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(probe->readAllStandardOutput()), QString(FATAL_PROBE) + "\nleft to right\n");
}

TEST(Fatal, NoDisplayGoesToStandardErrorWithExitCodeOne)
{
    auto env = QProcessEnvironment::systemEnvironment();
    // With xcb chosen and both display variables removed, Qt has no server to connect to.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    std::unique_ptr<QProcess> probe(RunProbe({"entry"}, env));
    // Qt's own answer to a platform that won't start is to abort, which would count as a crash
    // exit and not a normal one.
    EXPECT_EQ(probe->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe->exitCode(), 1);
    const QString err = QString::fromUtf8(probe->readAllStandardError());
    // Searched for anywhere in the output, because Qt may write warnings of its own to standard
    // error.
    EXPECT_TRUE(err.contains(QRegularExpression(R"(Application Error\nException EOSError in module fatal_probe at [0-9A-F]{8}\.\n)")))
        << err.toStdString();
}

} // namespace

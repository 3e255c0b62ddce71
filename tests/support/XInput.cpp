/*
 * Turns each request into a run of xdotool or xprop and reads the answer from its standard output.
 * Run blocks until the tool ends and turns a failure into std::runtime_error; Field picks one
 * number out of NAME=value lines. Clicks are addressed by window id and keys go without one, so a
 * caller has to see to the focus before sending keys.
 */
#include "XInput.h"

#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

#include <stdexcept>

namespace {

QString Run(const QString& program, const QStringList& args, bool mustSucceed = true)
{
    QProcess process;
    process.start(program, args);
    // A tool that does not finish in ten seconds throws even when mustSucceed is false; that flag
    // waives just the exit status and code.
    if (!process.waitForFinished(10000) ||
        (mustSucceed && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)))
        throw std::runtime_error((program + " " + args.join(' ') + " failed: " +
                                  QString::fromUtf8(process.readAllStandardError()))
                                     .toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

int Field(const QString& text, const char* name)
{
    // Multiline anchors bind the name to a whole line: in "X=222" followed by "Y=51", asking for Y
    // gives 51.
    const QRegularExpressionMatch m = QRegularExpression(QString("^%1=(-?\\d+)$").arg(name),
                                                         QRegularExpression::MultilineOption)
                                          .match(text);
    if (!m.hasMatch())
        throw std::runtime_error(std::string("no ") + name + " in " + text.toStdString());
    return m.captured(1).toInt();
}

} // namespace

void XInput::Click(const QWidget* widget, QPoint at, int button)
{
    const QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    Run("xdotool", {"mousemove", "--window", QString::number(window->winId()), QString::number(inWindow.x()),
                    QString::number(inWindow.y()), "click", QString::number(button)});
}

void XInput::Keys(const QStringList& keys)
{
    Run("xdotool", QStringList{"key", "--clearmodifiers"} + keys);
}

std::vector<unsigned long> XInput::Windows(pid_t pid, const QString& pattern)
{
    // xdotool exits with an error when no window matches, which here means an empty list, so
    // callers can poll.
    const QString found =
        Run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", pattern}, false);
    std::vector<unsigned long> windows;
    for (const QString& line : found.split('\n', Qt::SkipEmptyParts))
        windows.push_back(line.toULong());
    return windows;
}

QRect XInput::FrameGeometry(unsigned long window)
{
    const QString id = QString::number(window);
    const QString inside = Run("xdotool", {"getwindowgeometry", "--shell", id});
    const QString extents = Run("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
    // The property lists left, right, top, bottom, while adjusted() takes left, top, right,
    // bottom, hence captures 1, 3, 2, 4. A 200x150 client at (100, 100) with extents 1, 1, 20, 1
    // gives a 202x171 frame at (99, 80).
    const QRegularExpressionMatch frame = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents);
    if (!frame.hasMatch())
        throw std::runtime_error("no frame extents: " + extents.toStdString());
    const QRect client(Field(inside, "X"), Field(inside, "Y"), Field(inside, "WIDTH"), Field(inside, "HEIGHT"));
    return client.adjusted(-frame.captured(1).toInt(), -frame.captured(3).toInt(), frame.captured(2).toInt(),
                           frame.captured(4).toInt());
}

#include "BrowserStandIn.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

BrowserStandIn::BrowserStandIn(Kind kind) : savedPath_(qgetenv("PATH"))
{
    if (kind == Kind::Recorder) {
        QFile script(dir_.filePath("xdg-open"));
        script.open(QIODevice::WriteOnly);
        script.write(("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + dir_.filePath("opened") + "'\n").toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(dir_.path()) + ":" + savedPath_);
    } else {
        // Only the folder of the shell that the stand-ins need; no xdg-open on it.
        qputenv("PATH", QFile::encodeName(dir_.path()));
    }
}

BrowserStandIn::~BrowserStandIn()
{
    qputenv("PATH", savedPath_);
}

QStringList BrowserStandIn::Opened(int count, std::chrono::milliseconds timeout) const
{
    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    // The log is read at least once, so the zero timeout passed by OpenedSettled still returns
    // what is there.
    do {
        QFile log(dir_.filePath("opened"));
        if (log.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
        if (lines.size() >= count)
            break;
        QThread::msleep(20);
    } while (clock.elapsed() < timeout.count());
    return lines;
}

QStringList BrowserStandIn::OpenedSettled() const
{
    QThread::msleep(300);
    return Opened(0, std::chrono::milliseconds(0));
}

#include "Shell.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace {
constexpr int kHandedOn = 42;
constexpr int kNotHandedOn = 31; // no program for the address

bool HasDesktopServices()
{
    // The headless platforms (offscreen, minimal) have no desktop services; xdg-open is what
    // the desktop services would run.
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
} // namespace

int ShellExecuteA(QWidget*, const char*, const char* file, const char*, const char*, int)
{
    const QString address = QString::fromUtf8(file);
    const bool handedOn = HasDesktopServices()
                              ? QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode))
                              : QProcess::startDetached(QStringLiteral("xdg-open"), {address});
    return handedOn ? kHandedOn : kNotHandedOn;
}

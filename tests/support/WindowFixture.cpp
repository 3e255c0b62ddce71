/*
 * Builds the world a window test runs in: a temporary program folder, an application object, a
 * database beside the program file, then the form. A test calls PlaceProgramIn first if it wants a
 * subfolder, then MakeDataFile, then StartWindow, because DataFile() follows the current program
 * folder. StoredNames reads back through a separate connection.
 */
#include "WindowFixture.h"

#include "Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// The application takes its title from the program file, as the program's does.
WindowFixture::WindowFixture()
{
    PlaceProgramIn(QString());
    application_ = std::make_unique<TApplication>();
}

WindowFixture::~WindowFixture()
{
    // The global form pointer is cleared as well, so that the next test does not start with this
    // one's form.
    application_.reset();
    FormMain = nullptr;
}

void WindowFixture::PlaceProgramIn(const QString& subfolder)
{
    programFolder_ = subfolder.isEmpty() ? folder.Path(QString()).chopped(1) : folder.Path(subfolder);
    QDir().mkpath(programFolder_);
    programFile_.reset();
    programFile_.emplace(QFile::encodeName(programFolder_ + "/tessivo").toStdString());
}

void WindowFixture::MakeDataFile(const std::vector<const char*>& fixtures)
{
    std::string sql = DefaultSchema();
    for (const char* fixture : fixtures)
        sql += DataFixture(fixture);
    MakeDataFileFrom(sql);
}

void WindowFixture::MakeDataFileFrom(const std::string& sql)
{
    // An earlier data file goes first, so a second call starts afresh.
    QFile::remove(DataFile());
    folder.MakeDatabase(sql, QDir(folder.Path(QString())).relativeFilePath(DataFile()));
}

void WindowFixture::StartWindow()
{
    Application->CreateForm(FormMain);
    form = FormMain;
    form->Show();
    ProcessEvents();
}

void WindowFixture::ProcessEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::vector<QString> WindowFixture::StoredNames()
{
    OtherCopy other(DataFile());
    return other.Column("select \"品名\" from xiaoshou order by rowid");
}

/*
 * Places the built program in the test's folder and starts it from the other one, then finds its
 * windows by process id and title.
 */
#include "ProgramUnderX.h"

#include "XInput.h"

ProgramUnderX::ProgramUnderX()
{
    folder.PlaceProgram(TESSIVO_PROGRAM);
}

void ProgramUnderX::Start()
{
    program = std::make_unique<RunningProgram>(std::vector<std::string>{folder.Path("tessivo").toStdString()},
                                               elsewhere.Path(QString()).toStdString());
}

unsigned long ProgramUnderX::WaitForWindow(const QString& pattern)
{
    std::vector<unsigned long> windows;
    // The condition also fills the list, so after a timeout it is empty and the result is 0.
    program->WaitFor([&] { return !(windows = XInput::Windows(program->Pid(), pattern)).empty(); }, kWait);
    return windows.empty() ? 0 : windows.front();
}

bool ProgramUnderX::WaitForMainWindow()
{
    return WaitForWindow("^Tessivo-") != 0;
}

std::vector<QString> ProgramUnderX::StoredNames()
{
    return OtherCopy(folder.Path()).Column("select \"品名\" from xiaoshou");
}

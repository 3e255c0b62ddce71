#include "ProgramFile.h"

#include "ProgramFileStandIn.h"

#include <filesystem>

std::string ProgramFileName()
{
    if (const ProgramFileStandIn* standIn = ProgramFileStandIn::Newest())
        return standIn->Path();
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

/*
 * Returns the override once one is set, otherwise the target of /proc/self/exe; a link that cannot
 * be read gives an empty string.
 */
#include "ProgramFile.h"

#include <filesystem>
#include <optional>

namespace {
std::optional<std::string>& Override()
{
    static std::optional<std::string> path;
    return path;
}
} // namespace

std::string ProgramFileName()
{
    if (Override())
        return *Override();
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

void OverrideProgramFileName(std::string path)
{
    Override() = std::move(path);
}

/*
 * Both functions only search the string for its last slash.
 */
#include "FilePath.h"

std::string FileNameOf(const std::string& path)
{
    // Without a slash, npos + 1 wraps to 0 and keeps the whole path.
    return path.substr(path.find_last_of('/') + 1);
}

std::string FolderOf(const std::string& path)
{
    const std::size_t separator = path.rfind('/');
    if (separator == std::string::npos)
        return std::string();
    return path.substr(0, separator == 0 ? 1 : separator);
}

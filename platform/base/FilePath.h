#pragma once
// A path in the file system's 8-bit form, split at its last separator.

#include <string>

// The name without its folder: what follows the last '/', the whole path when it has none.
std::string FileNameOf(const std::string& path);

// The folder: up to the last '/', which is dropped unless it is the root; empty when the path
// has none.
std::string FolderOf(const std::string& path);

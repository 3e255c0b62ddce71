#pragma once
// The running program's own file, as the kernel reports it (never the working folder).

#include <string>

// The full path in the file system's 8-bit form.
std::string ProgramFileName();

// Tests that build the window in their own process stand the program in a folder of theirs.
void OverrideProgramFileName(std::string path);

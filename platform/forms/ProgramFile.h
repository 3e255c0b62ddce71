#pragma once
// The running program's own file, as the kernel reports it (never the working folder).

#include <string>

// The full path in the file system's 8-bit form (or a stand-in's, ProgramFileStandIn.h).
std::string ProgramFileName();

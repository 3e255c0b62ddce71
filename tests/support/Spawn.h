#pragma once
// A program started without a shell: standard input /dev/null, standard output (and standard
// error, when asked) into a pipe whose reading end the caller owns and closes.

#include <string>
#include <vector>

#include <sys/types.h>

struct Spawned {
    pid_t pid;
    int output;
};

// Throws std::runtime_error when the program cannot be started.
Spawned SpawnWithOutput(const std::vector<std::string>& args, bool errorsToo, const std::string& workingFolder = {});

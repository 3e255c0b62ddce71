#pragma once
// A program started without a shell: standard input /dev/null, standard output (and standard
// error, when asked) into a pipe whose reading end the caller owns and closes.

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

struct Spawned {
    pid_t pid;
    int output;
};

// Throws std::runtime_error when the program cannot be started.
Spawned SpawnWithOutput(const std::vector<std::string>& args, bool errorsToo, const std::string& workingFolder = {});

// A started program whose output is read as it comes, so that it never waits on the pipe;
// killed when it is still running at the end.
class RunningProgram {
public:
    RunningProgram(const std::vector<std::string>& args, const std::string& workingFolder = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t Pid() const { return spawned_.pid; }
    // True once the program has ended; its exit code is then ExitCode() (128 + the signal
    // when a signal ended it).
    bool Ended();
    int ExitCode() const { return exitCode_; }
    // Waits up to `milliseconds` for `done`, reading the output meanwhile.
    bool WaitFor(const std::function<bool()>& done, int milliseconds);
    void Signal(int signal) const;
    // Standard output and standard error so far.
    const std::string& Output() const { return output_; }

private:
    Spawned spawned_;
    std::string output_;
    int exitCode_ = -1;
};

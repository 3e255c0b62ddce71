#pragma once
// A program run without a shell for the whole-process figures: its start taken just before
// it is spawned, its standard output read line by line, its end with its peak resident
// memory. The peak is the kernel's high-water mark of the program's own memory (VmHWM),
// read while it runs: wait4's figure also counts this process's memory, as the child
// shared it until its exec.

#include <chrono>
#include <string>
#include <vector>

#include <sys/types.h>

using Clock = std::chrono::steady_clock;

class ChildProcess {
public:
    // Standard input is /dev/null, standard error goes to this process's.
    explicit ChildProcess(const std::vector<std::string>& args, const std::string& workingFolder = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    Clock::time_point Started() const { return started_; }

    // The next line of its output, without the line end; throws when the program ends or
    // `timeout` passes first.
    std::string ReadLine(std::chrono::milliseconds timeout);

    // True once the program handles `signal` itself (its handler is installed).
    bool Catches(int signal) const;

    struct End {
        int exitCode;            // -1 when a signal ended it
        Clock::time_point when;  // as seen by this process
        long peakResidentKb;     // the last high-water mark read before the end
    };
    // Waits for the end, reading the high-water mark on the way; throws after `timeout`,
    // having killed the program.
    End Wait(std::chrono::milliseconds timeout);

private:
    long HighWaterKb() const;

    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
    Clock::time_point started_;
};

// Milliseconds between two moments.
double Milliseconds(Clock::time_point from, Clock::time_point to);

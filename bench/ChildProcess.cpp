/*
 * Spawns a program, reads its output against a deadline and polls for its end, sampling its peak
 * memory on the way. A positive pid_ means a child not yet reaped: Wait sets it to -1 once it has
 * collected the child, and the destructor kills and reaps one still held. Wait is therefore to be
 * called once per object.
 */
#include "ChildProcess.h"

#include "Spawn.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::string& workingFolder)
{
    started_ = Clock::now();
    const Spawned program = SpawnWithOutput(args, false, workingFolder);
    pid_ = program.pid;
    output_ = program.output;
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0)
        close(output_);
}

std::string ChildProcess::ReadLine(std::chrono::milliseconds timeout)
{
    // One deadline covers the whole call, so output arriving in fragments cannot extend it.
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            // Bytes after the line end stay in pending_ for the next call, as a read may bring
            // several lines.
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw std::runtime_error("no line from the program in time");
        pollfd fd{output_, POLLIN, 0};
        // A timeout or an interrupted poll goes back to the deadline check, which decides whether
        // to give up.
        if (poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0)
            throw std::runtime_error("the program ended without the line");
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

namespace {

// A field of /proc/<pid>/status, or "" once the process has gone.
std::string StatusField(pid_t pid, const std::string& name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The value keeps its leading blank, which the number conversions skip.
        if (line.rfind(name + ":", 0) == 0)
            return line.substr(name.size() + 1);
    }
    return {};
}

} // namespace

bool ChildProcess::Catches(int signal) const
{
    const std::string caught = StatusField(pid_, "SigCgt");
    // SigCgt is a hexadecimal mask with signal 1 in bit 0: SIGTERM, 15, is bit 14, or 0x4000.
    return !caught.empty() && ((std::stoull(caught, nullptr, 16) >> (signal - 1)) & 1);
}

long ChildProcess::HighWaterKb() const
{
    const std::string kb = StatusField(pid_, "VmHWM");
    return kb.empty() ? 0 : std::stol(kb);
}

ChildProcess::End ChildProcess::Wait(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    int status = 0;
    long peakKb = 0;
    for (;;) {
        // Read before waitpid, since the entry in /proc goes with the reaping; the maximum keeps
        // the earlier peak when a read yields 0.
        peakKb = std::max(peakKb, HighWaterKb());
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_)
            break;
        if (done < 0 && errno != EINTR)
            throw std::runtime_error("waitpid failed");
        if (Clock::now() > deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
            throw std::runtime_error("the program did not end in time");
        }
        // The short sleep bounds how late the end is noticed.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const Clock::time_point when = Clock::now();
    pid_ = -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, when, peakKb};
}

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/*
 * Starts programs with their output on a pipe, and follows a running one by polling. Ended does
 * the central work: it collects output and picks up the exit code, and both WaitFor and the
 * destructor go through it.
 */
#include "Spawn.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

Spawned SpawnWithOutput(const std::vector<std::string>& args, bool errorsToo, const std::string& workingFolder)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int pipeFds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copies made on 1 and 2
    // do not carry the flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    if (errorsToo)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t pid = 0;
    // The error comes back as the result, not in errno.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Otherwise the reader would never see the end of the output.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot run " + args.front() + ": " + std::strerror(rc));
    }
    // The caller now has to reap the process and close the descriptor.
    return {pid, pipeFds[0]};
}

RunningProgram::RunningProgram(const std::vector<std::string>& args, const std::string& workingFolder)
    : spawned_(SpawnWithOutput(args, true, workingFolder))
{
    // Lets Ended take what is there and return, instead of blocking on a silent program.
    fcntl(spawned_.output, F_SETFL, O_NONBLOCK);
}

RunningProgram::~RunningProgram()
{
    if (!Ended()) {
        ::kill(spawned_.pid, SIGKILL);
        waitpid(spawned_.pid, nullptr, 0);
    }
    close(spawned_.output);
}

// Empties the pipe first, since a program blocks once it is full. The process is reaped once; a
// negative exitCode_ means not yet. An end by SIGKILL gives 128 + 9 = 137.
bool RunningProgram::Ended()
{
    char buffer[4096];
    for (ssize_t n; (n = read(spawned_.output, buffer, sizeof buffer)) > 0;)
        output_.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    if (exitCode_ < 0 && waitpid(spawned_.pid, &status, WNOHANG) == spawned_.pid)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode_ >= 0;
}

bool RunningProgram::WaitFor(const std::function<bool()>& done, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // Called for its collecting, so that `done` can look at fresh output and the program can
        // keep writing.
        Ended();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void RunningProgram::Signal(int signal) const
{
    ::kill(spawned_.pid, signal);
}

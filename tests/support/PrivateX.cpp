/*
 * Brings up an X server and then a window manager as child processes, and ends both in the
 * destructor. Each step of the constructor feeds the next: Xvfb writes its display number into a
 * pipe, that number becomes the DISPLAY of openbox, and the constructor returns once the root
 * window shows that openbox is in charge. A wait gives up after kStartTimeout, or earlier when the
 * child is seen to have ended.
 */
#include "PrivateX.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);

using Environment = std::vector<std::pair<std::string, std::string>>;

// A child that the kernel ends with the test process, however that ends.
pid_t StartChild(const std::vector<std::string>& args, const Environment& environment, int keepFd = -1)
{
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid > 0)
        return pid;
    // The setting survives the exec below, so it holds for the started program too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, 0);
    dup2(quiet, 1);
    dup2(quiet, 2);
    // Closes what the child inherited from the test process, except the one descriptor the program
    // is to write to. 0 to 2 stay, since they now lead to /dev/null.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd)
            close(fd);
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when the exec failed. _exit skips the exit handlers and stdio buffers copied
    // from the test process.
    _exit(127);
}

// The display number that Xvfb writes once it takes connections.
std::string ReadDisplayNumber(int fd)
{
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        // Waits in slices of 100 ms so that the deadline is checked even when nothing arrives.
        if (poll(&ready, 1, 100) <= 0)
            continue;
        char c = 0;
        // A result of 0 is the end of the pipe: Xvfb has ended without a full line, and waiting
        // longer is pointless.
        if (read(fd, &c, 1) != 1)
            break;
        if (c == '\n')
            return number;
        number += c;
    }
    throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
}

// The window manager has taken the screen once the root window names its check window.
bool ManagerReady(const std::string& display)
{
    const std::string command = "xprop -display " + display + " -root _NET_SUPPORTING_WM_CHECK 2>/dev/null";
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        return false;
    char line[256] = {};
    const bool found = fgets(line, sizeof line, out) && std::string(line).find("window id") != std::string::npos;
    pclose(out);
    return found;
}

// Waits after the signal, so no zombie is left. The check matters because kill with -1, the value
// of a pid never set, would signal every process it may reach.
void End(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

PrivateX::PrivateX()
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    // The descriptor number goes in twice: as text for Xvfb, and as keepFd so that it is still
    // open under that number after the exec.
    server_ = StartChild({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                          std::to_string(kScreenSize.width()) + "x" + std::to_string(kScreenSize.height()) + "x24",
                          "-nolisten", "tcp"},
                         {}, fds[1]);
    // With this copy open, the read in ReadDisplayNumber would never see the end of the pipe if
    // Xvfb ended.
    close(fds[1]);
    try {
        display_ = ":" + ReadDisplayNumber(fds[0]);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the server is
        // ended here.
        close(fds[0]);
        End(server_);
        throw;
    }
    close(fds[0]);

    // The window manager reads no configuration of the machine's users: its own defaults,
    // Alt+F4 asking the active window to close among them.
    std::string folder = (std::filesystem::temp_directory_path() / "tessivo-x-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder for the window manager");
    configFolder_ = folder;
    manager_ = StartChild({"openbox"}, {{"DISPLAY", display_}, {"XDG_CONFIG_HOME", configFolder_}});
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (!ManagerReady(display_)) {
        if (std::chrono::steady_clock::now() > deadline || waitpid(manager_, nullptr, WNOHANG) == manager_) {
            End(manager_);
            End(server_);
            throw std::runtime_error("openbox did not take the screen (are openbox and x11-utils installed?)");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

PrivateX::~PrivateX()
{
    // The manager is a client of the server and so goes first.
    End(manager_);
    End(server_);
    std::error_code ec;
    std::filesystem::remove_all(configFolder_, ec);
}

#include "SilentScheduler.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

SilentScheduler::SilentScheduler(const std::string& folder) : path_(folder + "/silent.sock")
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path_.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path_);
    std::strcpy(address.sun_path, path_.c_str());
    unlink(path_.c_str());
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket_, 64) != 0)
        throw std::runtime_error("cannot listen on " + path_);

    if (const char* server = std::getenv("CUPS_SERVER"))
        previousServer_ = server;
    setenv("CUPS_SERVER", path_.c_str(), 1);
    cupsSetServer(nullptr);
}

SilentScheduler::~SilentScheduler()
{
    if (previousServer_)
        setenv("CUPS_SERVER", previousServer_->c_str(), 1);
    else
        unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    close(socket_);
    unlink(path_.c_str());
}

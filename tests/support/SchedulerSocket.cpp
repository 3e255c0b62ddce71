/*
 * Makes and connects Unix sockets, and switches this process's CUPS clients to such a socket
 * through the CUPS_SERVER variable, putting the former value back at the end.
 */
#include "SchedulerSocket.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

sockaddr_un AddressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing null byte: with the 108 bytes of Linux, 107 characters
    // still fit.
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path);
    std::strcpy(address.sun_path, path.c_str());
    return address;
}

} // namespace

int ListenOnUnixSocket(const std::string& path)
{
    const sockaddr_un address = AddressOf(path);
    // bind fails on a path that already exists, even when nobody listens there any more.
    unlink(path.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 64) != 0)
        throw std::runtime_error("cannot listen on " + path);
    return fd;
}

int ConnectToUnixSocket(const std::string& path)
{
    const sockaddr_un address = AddressOf(path);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

CupsServerRedirect::CupsServerRedirect(const std::string& path)
{
    // Kept as a copy, because setenv may invalidate the pointer from getenv. An unset variable
    // stays nullopt and is unset again later.
    if (const char* server = std::getenv("CUPS_SERVER"))
        previousServer_ = server;
    setenv("CUPS_SERVER", path.c_str(), 1);
    // Drops the server name that libcups has remembered, so that it reads the variable anew.
    cupsSetServer(nullptr);
}

CupsServerRedirect::~CupsServerRedirect()
{
    if (previousServer_)
        setenv("CUPS_SERVER", previousServer_->c_str(), 1);
    else
        unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}

/*
 * Listens first and redirects the CUPS clients second, following the order of the members.
 */
#include "SilentScheduler.h"

#include <unistd.h>

SilentScheduler::SilentScheduler(const std::string& folder)
    : path_(folder + "/silent.sock"), socket_(ListenOnUnixSocket(path_)), redirect_(path_)
{
}

SilentScheduler::~SilentScheduler()
{
    close(socket_);
    unlink(path_.c_str());
}

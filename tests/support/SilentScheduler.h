#pragma once
// A printing system that takes connections and never answers: a Unix socket that is listened
// on and never read, with this process's CUPS clients pointed at it for the helper's life.

#include "SchedulerSocket.h"

#include <string>

class SilentScheduler {
public:
    // The socket is made in `folder`.
    explicit SilentScheduler(const std::string& folder);
    ~SilentScheduler();
    SilentScheduler(const SilentScheduler&) = delete;
    SilentScheduler& operator=(const SilentScheduler&) = delete;

private:
    std::string path_;
    int socket_;
    CupsServerRedirect redirect_;
};

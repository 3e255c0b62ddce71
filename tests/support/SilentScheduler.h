#pragma once
// A printing system that takes connections and never answers: a Unix socket that is listened
// on and never read, with this process's CUPS clients pointed at it for the helper's life.

#include <optional>
#include <string>

class SilentScheduler {
public:
    // The socket is made in `folder`.
    explicit SilentScheduler(const std::string& folder);
    ~SilentScheduler();
    SilentScheduler(const SilentScheduler&) = delete;
    SilentScheduler& operator=(const SilentScheduler&) = delete;

private:
    int socket_ = -1;
    std::string path_;
    std::optional<std::string> previousServer_;
};

#pragma once
// Stand-in schedulers for this process's CUPS clients: a Unix socket listened on, and the
// clients pointed at it for as long as the stand-in lives.

#include <optional>
#include <string>

// A listening Unix socket at `path`; the file is made afresh.
int ListenOnUnixSocket(const std::string& path);
// A connected Unix socket to `path`; -1 when nothing listens there.
int ConnectToUnixSocket(const std::string& path);

// This process's CUPS clients reach the scheduler at `path` while it lives.
class CupsServerRedirect {
public:
    explicit CupsServerRedirect(const std::string& path);
    ~CupsServerRedirect();
    CupsServerRedirect(const CupsServerRedirect&) = delete;
    CupsServerRedirect& operator=(const CupsServerRedirect&) = delete;

private:
    std::optional<std::string> previousServer_;
};

#pragma once
// A scheduler that pauses in the middle of its answers, as cupsd does when it saves its job
// cache on a slow disk between an answer's header and its body: a relay in front of the real
// scheduler that holds back whatever follows the end of each header block for `pause`, with
// this process's CUPS clients pointed at it for the helper's life.

#include "SchedulerSocket.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class PausingScheduler {
public:
    // The relay's socket is made in `folder`; `scheduler` is the real scheduler's socket.
    PausingScheduler(const std::string& folder, const std::string& scheduler, std::chrono::milliseconds pause);
    ~PausingScheduler();
    PausingScheduler(const PausingScheduler&) = delete;
    PausingScheduler& operator=(const PausingScheduler&) = delete;

    // How many answers were held back so far.
    int Pauses() const { return pauses_; }

private:
    void Accept();
    void Relay(int client);

    std::string path_;
    std::string scheduler_;
    std::chrono::milliseconds pause_;
    int listener_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> pauses_{0};
    std::vector<std::thread> relays_;
    std::thread acceptor_;
    CupsServerRedirect redirect_;
};

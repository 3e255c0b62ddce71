#pragma once
// A connection to the CUPS scheduler on which every request is bounded. While a request
// waits for the scheduler, the window keeps answering; a scheduler that stays silent for
// CupsRequestBound fails the request with EPrinter "The printing system did not answer".

#include <cups/cups.h>

#include <chrono>
#include <functional>

// How long one request may wait for the scheduler's answer; also the bound of connecting.
inline constexpr std::chrono::seconds CupsRequestBound{5};

class CupsConnection {
public:
    // `whileWaiting` runs every few tens of milliseconds while a request waits. Connecting
    // waits without it: a local scheduler's socket takes a connection at once, stopped or not.
    explicit CupsConnection(std::function<void()> whileWaiting);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    http_t* get() const { return http_; }

    // Runs one libcups call that talks to the scheduler on this connection, and raises when
    // the scheduler did not answer within the bound, whatever the call returned: libcups then
    // may report success or a misleading "not found". Give the result an owner inside `call`,
    // so that it is freed when the bound is reached.
    template <class Call>
    auto Request(Call&& call)
    {
        StartRequest();
        auto result = call();
        EndRequest();
        return result;
    }

private:
    using Clock = std::chrono::steady_clock;

    void StartRequest();
    void EndRequest() const;
    static int StillWaiting(http_t* http, void* connection);

    std::function<void()> whileWaiting_;
    http_t* http_;
    Clock::time_point deadline_;
    bool gaveUp_ = false;
};

#pragma once
// A connection to the CUPS scheduler on which every request is bounded. While a request
// waits for the scheduler, the window keeps answering; a scheduler that stays silent for
// CupsRequestBound fails the request with EPrinter "The printing system did not answer".
//
// Each request runs on a thread of its own while the window's thread keeps answering, and
// libcups waits at most the bound for every piece of an answer. The other way, libcups's
// timeout callback run on the window's thread, needs a short timeout; but libcups reads the
// body of an answer with that timeout and no callback, so a scheduler that pauses between
// an answer's header and its body (saving its job cache on a slow disk) fails the request.

#include <cups/cups.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

// How long one request may wait for the scheduler's answer; also the bound of connecting.
inline constexpr std::chrono::seconds kCupsRequestBound{5};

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
    // so that it is freed when the bound is reached. The call must not touch the window.
    template <class Call>
    auto Request(Call&& call)
    {
        std::optional<std::invoke_result_t<Call&>> result;
        Run([&] { result.emplace(call()); });
        return std::move(*result);
    }

    // The status and message the last request left; libcups keeps them for the thread that
    // made the request.
    ipp_status_t LastError() const { return lastError_; }
    const char* LastErrorString() const { return lastErrorString_.c_str(); }

private:
    void Run(const std::function<void()>& call);

    std::function<void()> whileWaiting_;
    http_t* http_;
    ipp_status_t lastError_ = IPP_STATUS_OK;
    std::string lastErrorString_;
};

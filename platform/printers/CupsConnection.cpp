#include "CupsConnection.h"

#include "PrinterErrors.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kWaitStep{50};
constexpr int kBoundMilliseconds = static_cast<int>(std::chrono::milliseconds(kCupsRequestBound).count());

// What a request left behind on its own thread.
struct Outcome {
    std::exception_ptr failure;
    ipp_status_t lastError = IPP_STATUS_OK;
    std::string lastErrorString;
    int connectionError = 0;
    Clock::duration took{};
};

// libcups gives up a wait after the bound with a timeout on the connection; a wait that was
// cut short while reading an answer's body leaves another error, after the whole bound.
bool TimedOut(const Outcome& outcome)
{
    if (outcome.connectionError == ETIMEDOUT || outcome.connectionError == EAGAIN)
        return true;
    return outcome.connectionError != 0 && outcome.took >= kCupsRequestBound;
}

} // namespace

CupsConnection::CupsConnection(std::function<void()> whileWaiting)
    : whileWaiting_(std::move(whileWaiting)),
      http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kBoundMilliseconds,
                         nullptr))
{
    if (!http_)
        throw EPrinter(cupsLastErrorString());
    httpSetTimeout(http_, std::chrono::duration<double>(kCupsRequestBound).count(), nullptr, nullptr);
}

CupsConnection::~CupsConnection()
{
    httpClose(http_);
}

void CupsConnection::Run(const std::function<void()>& call)
{
    Outcome outcome;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread request([&] {
        const Clock::time_point start = Clock::now();
        try {
            call();
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        outcome.took = Clock::now() - start;
        outcome.lastError = cupsLastError();
        if (const char* message = cupsLastErrorString())
            outcome.lastErrorString = message;
        outcome.connectionError = httpError(http_);
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
        finished.notify_one();
    });
    // Whatever leaves this function, the request's thread has ended first.
    const struct Joiner {
        std::thread& thread;
        ~Joiner() { thread.join(); }
    } joiner{request};
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!finished.wait_for(lock, kWaitStep, [&] { return done; })) {
            lock.unlock();
            whileWaiting_();
            lock.lock();
        }
    }

    lastError_ = outcome.lastError;
    lastErrorString_ = outcome.lastErrorString;
    if (TimedOut(outcome))
        throw EPrinter("The printing system did not answer");
    if (outcome.failure)
        std::rethrow_exception(outcome.failure);
}

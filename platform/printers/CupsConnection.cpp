#include "CupsConnection.h"

#include "PrinterErrors.h"

namespace {

constexpr double WaitStepSeconds = 0.05;

} // namespace

CupsConnection::CupsConnection(std::function<void()> whileWaiting)
    : whileWaiting_(std::move(whileWaiting)),
      http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(std::chrono::milliseconds(CupsRequestBound).count()), nullptr))
{
    if (!http_)
        throw EPrinter(cupsLastErrorString());
    httpSetTimeout(http_, WaitStepSeconds, StillWaiting, this);
}

CupsConnection::~CupsConnection()
{
    httpClose(http_);
}

void CupsConnection::StartRequest()
{
    deadline_ = Clock::now() + CupsRequestBound;
    gaveUp_ = false;
}

void CupsConnection::EndRequest() const
{
    if (gaveUp_)
        throw EPrinter("The printing system did not answer");
}

int CupsConnection::StillWaiting(http_t*, void* connection)
{
    auto& self = *static_cast<CupsConnection*>(connection);
    // Once given up, libcups's own retries within the call end at once.
    if (self.gaveUp_)
        return 0;
    const Clock::time_point before = Clock::now();
    self.whileWaiting_();
    // Time spent in the window (a box the cashier reads) is not the scheduler's silence.
    self.deadline_ += Clock::now() - before;
    if (Clock::now() < self.deadline_)
        return 1;
    self.gaveUp_ = true;
    return 0;
}

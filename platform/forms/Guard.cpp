/*
 * Counts nested guarded runs in one shared depth, which stays raised while an exception is
 * reported, so deferred work waits until the outermost run has ended.
 */
#include "Guard.h"

#include "Application.h"
#include "Exceptions.h"

namespace {
int depth = 0;
}

bool Guarded(const std::function<void()>& body)
{
    bool completed = false;
    ++depth;
    try {
        body();
        completed = true;
    } catch (const std::exception& e) {
        Application->HandleException(e);
    } catch (...) {
        Application->HandleException(Exception("Unknown exception"));
    }
    if (--depth == 0)
        Application->RunAfterHandlers();
    return completed;
}

bool HandlerRunning()
{
    return depth > 0;
}

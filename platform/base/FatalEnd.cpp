/*
 * Registered functions collect in one function-local static list, so registering works even during
 * static initialisation.
 */
#include "FatalEnd.h"

#include <vector>

namespace {
std::vector<void (*)()>& Work()
{
    static std::vector<void (*)()> work;
    return work;
}
} // namespace

void AtFatalEnd(void (*work)())
{
    Work().push_back(work);
}

void RunFatalEndWork()
{
    for (void (*work)() : Work())
        work();
}

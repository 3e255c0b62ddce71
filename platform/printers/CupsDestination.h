#pragma once
// The printing system: the CUPS default destination, what it prints on, and handing it a job.
// Every request waits on a bounded connection (CupsConnection).

#include "CupsConnection.h"

#include <QIODevice>

#include <functional>
#include <memory>
#include <string>

// A destination as CUPS described it when it was chosen: its name, instance and options.
struct CupsDestination {
    std::shared_ptr<cups_dest_t> dest;

    std::string Name() const { return dest->name; }
};

// The paper and the resolution of a destination, as CUPS reports them.
struct CupsPageSetup {
    // In hundredths of a millimetre.
    int width = 0;
    int length = 0;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int dotsPerInch = 0;
};

// A destination as the scheduler describes it when a job opens on it.
struct OpenedCupsDestination {
    std::shared_ptr<cups_dinfo_t> info;
    CupsPageSetup page;
};

// The destination CUPS names as default; EPrinter when there is none or it is not installed.
CupsDestination DefaultCupsDestination(CupsConnection& http);

// EPrinter "Printer selected is not valid" when the destination is gone or reports no
// usable paper or resolution.
OpenedCupsDestination OpenCupsDestination(CupsConnection& http, const CupsDestination& destination);

// Hands a PDF document (read from its start) to the destination as one job; EPrinter with
// CUPS's message when CUPS does not take it. A job that CUPS has created and that a later
// step fails is cancelled. `whileWaiting` runs while the scheduler is waited for.
void SubmitPdf(const CupsDestination& destination, const OpenedCupsDestination& opened, QIODevice& document,
               const std::function<void()>& whileWaiting);

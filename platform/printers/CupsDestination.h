#pragma once
// The printing system: CUPS destinations, what they print on, and handing them a job.

#include <string>

struct CupsDestination {
    std::string name;
    std::string instance;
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

// The destination CUPS names as default; EPrinter when there is none or it is not installed.
CupsDestination DefaultCupsDestination();

// EPrinter "Printer selected is not valid" when the destination is gone or reports no
// paper or resolution.
CupsPageSetup OpenCupsDestination(const CupsDestination& destination);

// Submits a PDF document as one job; EPrinter with CUPS's message when CUPS does not take it.
void SubmitPdf(const CupsDestination& destination, const std::string& path);

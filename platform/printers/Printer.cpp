#include "Printer.h"

#include "PrinterErrors.h"
#include "PrinterJob.h"

std::unique_ptr<PrinterJob> TPrinter::OpenJob()
{
    if (printing_)
        throw EPrinter("Printing in progress");
    // A failed lookup chooses nothing, so the next job looks again.
    if (!destination_)
        destination_ = DefaultCupsDestination();
    const CupsPageSetup page = OpenCupsDestination(*destination_);
    canvas_.Font().SetPixelsPerInch(page.dotsPerInch);
    return std::make_unique<PrinterJob>(*this, *destination_, page);
}

TPrinter* Printer()
{
    static TPrinter printer;
    return &printer;
}

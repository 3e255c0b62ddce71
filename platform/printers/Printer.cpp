#include "Printer.h"

#include "CupsConnection.h"
#include "PrinterErrors.h"
#include "PrinterJob.h"
#include "PrintingFlag.h"

std::unique_ptr<PrinterJob> TPrinter::OpenJob()
{
    if (printing_)
        throw EPrinter("Printing in progress");
    // Choosing the printer and asking about it belong to the job being opened: a print
    // started while the scheduler is waited for meets the flag. A failure clears it again.
    PrintingFlag flag(printing_);
    CupsConnection http(abortProcedure_);
    // A failed lookup chooses nothing, so the next job looks again.
    if (!destination_)
        destination_ = DefaultCupsDestination(http);
    OpenedCupsDestination opened = OpenCupsDestination(http, *destination_);
    canvas_.Font().SetPixelsPerInch(opened.page.dotsPerInch);
    return std::make_unique<PrinterJob>(*this, std::move(flag), *destination_, std::move(opened), abortProcedure_);
}

TPrinter* Printer()
{
    static TPrinter printer;
    return &printer;
}

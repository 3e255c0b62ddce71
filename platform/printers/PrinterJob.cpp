#include "PrinterJob.h"

#include "Application.h"
#include "Printer.h"

namespace {

constexpr const char* DocumentName = "receipt.pdf";

// While the job is handed on, the window keeps answering: a second print meets the
// printing flag, a close request is taken.
void AbortProcedure()
{
    if (Application)
        Application->ProcessMessages();
}

} // namespace

PrinterJob::PrinterJob(TPrinter& printer, CupsDestination destination, const CupsPageSetup& page)
    : printer_(printer),
      destination_(std::move(destination)),
      surface_(folder_.filePath(DocumentName), page, printer.Canvas().Font(), AbortProcedure),
      device_(surface_)
{
    printer_.printing_ = true;
}

PrinterJob::~PrinterJob()
{
    printer_.printing_ = false;
}

void PrinterJob::Draw(std::string_view piece)
{
    if (printer_.PieceWatcher)
        printer_.PieceWatcher(piece, printer_.Canvas().Font().Size());
    device_.Draw(piece);
}

void PrinterJob::End()
{
    surface_.Finish();
    AbortProcedure();
    SubmitPdf(destination_, folder_.filePath(DocumentName).toStdString());
}

#include "PrinterJob.h"

#include "AbortProcedure.h"
#include "Printer.h"

#include <QBuffer>

namespace {

// Nothing of the receipt goes to disk: a print killed half-way leaves no sales behind.
std::unique_ptr<QIODevice> NewDocument(const TPrinter& printer)
{
    if (printer.DocumentDevice)
        return printer.DocumentDevice();
    auto memory = std::make_unique<QBuffer>();
    memory->open(QIODevice::ReadWrite);
    return memory;
}

} // namespace

PrinterJob::PrinterJob(TPrinter& printer, PrintingFlag flag, CupsDestination destination,
                       OpenedCupsDestination opened)
    : printer_(printer),
      flag_(std::move(flag)),
      destination_(std::move(destination)),
      opened_(std::move(opened)),
      document_(NewDocument(printer)),
      surface_(*document_, opened_.page, printer.Canvas().Font(), AbortProcedure),
      device_(surface_)
{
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
    SubmitPdf(destination_, opened_, *document_, AbortProcedure);
}

#include "PrinterJob.h"

#include "DocumentStandIn.h"
#include "PieceListener.h"
#include "Printer.h"

#include <QBuffer>

namespace {

// Nothing of the receipt goes to disk: a print killed half-way leaves no sales behind.
std::unique_ptr<QIODevice> NewDocument()
{
    if (DocumentStandIn* standIn = DocumentStandIn::Newest())
        return standIn->Document();
    auto memory = std::make_unique<QBuffer>();
    memory->open(QIODevice::ReadWrite);
    return memory;
}

} // namespace

PrinterJob::PrinterJob(TPrinter& printer, PrintingFlag flag, CupsDestination destination,
                       OpenedCupsDestination opened, std::function<void()> abortProcedure)
    : printer_(printer),
      flag_(std::move(flag)),
      destination_(std::move(destination)),
      opened_(std::move(opened)),
      abortProcedure_(std::move(abortProcedure)),
      document_(NewDocument()),
      surface_(*document_, opened_.page, printer.Canvas().Font(), abortProcedure_),
      device_(surface_)
{
}

void PrinterJob::Draw(std::string_view piece)
{
    const int points = printer_.Canvas().Font().Size();
    PieceListener::ForEach([&](PieceListener* listener) { listener->Heard(piece, points); });
    device_.Draw(piece);
}

void PrinterJob::End()
{
    surface_.Finish();
    abortProcedure_();
    SubmitPdf(destination_, opened_, *document_, abortProcedure_);
}

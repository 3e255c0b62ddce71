#pragma once
// One job on the printer: the receipt drawn into a PDF in memory, handed to CUPS as one job
// when it ends. A job destroyed before its end is cancelled: CUPS never sees it. The
// printer's printing flag is set for the job's life.

#include "CupsDestination.h"
#include "PdfSurface.h"
#include "PrintingFlag.h"
#include "TextDevice.h"
#include "TextFileDevice.h"

#include <QIODevice>

#include <functional>
#include <memory>

class TPrinter;

class PrinterJob : public TextFileDevice {
public:
    // `abortProcedure` runs at each page break and while CUPS is waited for.
    PrinterJob(TPrinter& printer, PrintingFlag flag, CupsDestination destination, OpenedCupsDestination opened,
               std::function<void()> abortProcedure);

    void Draw(std::string_view piece) override;
    void End() override;

private:
    TPrinter& printer_;
    PrintingFlag flag_;
    CupsDestination destination_;
    OpenedCupsDestination opened_;
    std::function<void()> abortProcedure_;
    std::unique_ptr<QIODevice> document_;
    PdfSurface surface_;
    TextDevice device_;
};

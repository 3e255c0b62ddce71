#pragma once
// One job on the printer: the receipt drawn into a PDF, handed to CUPS as one job when it
// ends. A job destroyed before its end is cancelled: CUPS never sees it. The printer's
// printing flag is set for the job's life.

#include "CupsDestination.h"
#include "PdfSurface.h"
#include "TextDevice.h"
#include "TextFileDevice.h"

#include <QTemporaryDir>

class TPrinter;

class PrinterJob : public TextFileDevice {
public:
    PrinterJob(TPrinter& printer, CupsDestination destination, const CupsPageSetup& page);
    ~PrinterJob() override;

    void Draw(std::string_view piece) override;
    void End() override;

private:
    TPrinter& printer_;
    CupsDestination destination_;
    QTemporaryDir folder_;
    PdfSurface surface_;
    TextDevice device_;
};

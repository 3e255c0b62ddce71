#pragma once
// The printer: the CUPS destination that was the default when a job was first opened, kept
// for the rest of the run; the printing flag; the canvas whose font all text is drawn in.

#include "CupsDestination.h"
#include "PrinterFont.h"
#include "TextFileDevice.h"

#include <functional>
#include <memory>
#include <optional>

class PrinterJobHold;
class PrinterJob;

class TPrinter {
public:
    TPrinterCanvas& Canvas() { return canvas_; }
    bool Printing() const { return printing_; }

    // Runs while a job waits on the printing system (at each page break, as the job is
    // handed on, while the scheduler is waited for). The program hands the printer its
    // message processing, so that the window keeps answering; until then nothing runs.
    void SetAbortProcedure(std::function<void()> procedure) { abortProcedure_ = std::move(procedure); }

    // Opens a job on the printer, choosing it first if none has been chosen yet. The job
    // ends with End; destroyed without it, it is cancelled. The printing flag is set from
    // the start, while the scheduler is asked about the printer with the window answering.
    std::unique_ptr<TextFileDevice> BeginJob();
    // Cancels the job that is open, if any, as its destruction would; the text file that
    // holds it can draw no more. For the end of the program after a fatal failure.
    void CancelOpenJob();

private:
    friend class PrinterJob;
    friend class PrinterJobHold;

    // The job itself, which BeginJob hands out held by the printer.
    std::unique_ptr<PrinterJob> OpenJob();

    TPrinterCanvas canvas_;
    std::function<void()> abortProcedure_ = [] {};
    bool printing_ = false;
    std::optional<CupsDestination> destination_;
    PrinterJobHold* openJob_ = nullptr;
};

// The one printer object of the program.
TPrinter* Printer();

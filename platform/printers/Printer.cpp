#include "Printer.h"

#include "Application.h"
#include "PrinterErrors.h"
#include "PrinterJob.h"

// The job as the printer hands it out: the printer keeps hold of it, so that it can cancel
// it while the text file that owns it is still open.
class HeldJob : public TextFileDevice {
public:
    HeldJob(TPrinter& printer, std::unique_ptr<PrinterJob> job) : printer_(printer), job_(std::move(job))
    {
        printer_.openJob_ = this;
    }
    ~HeldJob() override { printer_.openJob_ = nullptr; }

    void Draw(std::string_view piece) override { Job().Draw(piece); }
    void End() override { Job().End(); }
    void Cancel() { job_.reset(); }

private:
    PrinterJob& Job()
    {
        if (!job_)
            throw EPrinter("The print job was cancelled");
        return *job_;
    }

    TPrinter& printer_;
    std::unique_ptr<PrinterJob> job_;
};

std::unique_ptr<TextFileDevice> TPrinter::BeginJob()
{
    if (printing_)
        throw EPrinter("Printing in progress");
    // A failed lookup chooses nothing, so the next job looks again.
    if (!destination_)
        destination_ = DefaultCupsDestination();
    const CupsPageSetup page = OpenCupsDestination(*destination_);
    canvas_.Font().SetPixelsPerInch(page.dotsPerInch);
    return std::make_unique<HeldJob>(*this, std::make_unique<PrinterJob>(*this, *destination_, page));
}

void TPrinter::CancelOpenJob()
{
    if (openJob_)
        openJob_->Cancel();
}

TPrinter* Printer()
{
    static TPrinter* const printer = [] {
        static TPrinter one;
        // A fatal end of the program leaves no job open behind it.
        AtFatalEnd([] { Printer()->CancelOpenJob(); });
        return &one;
    }();
    return printer;
}

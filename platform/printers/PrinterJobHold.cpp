// The job as the printer hands it out: the printer keeps hold of it, so that it can cancel
// it while the text file that owns it is still open, as the fatal end of the program does.

#include "Printer.h"

#include "FatalEnd.h"
#include "PrinterErrors.h"
#include "PrinterJob.h"

class PrinterJobHold : public TextFileDevice {
public:
    PrinterJobHold(TPrinter& printer, std::unique_ptr<PrinterJob> job) : printer_(printer), job_(std::move(job))
    {
        printer_.openJob_ = this;
    }
    ~PrinterJobHold() override { printer_.openJob_ = nullptr; }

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
    static const bool cancelledAtAFatalEnd = (AtFatalEnd([] { Printer()->CancelOpenJob(); }), true);
    (void)cancelledAtAFatalEnd;
    return std::make_unique<PrinterJobHold>(*this, OpenJob());
}

void TPrinter::CancelOpenJob()
{
    if (openJob_)
        openJob_->Cancel();
}

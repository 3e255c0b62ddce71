#include "CupsDestination.h"

#include "PrinterErrors.h"

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

bool Failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_CONFLICTING;
}

// A job that CUPS has created: cancelled when it is left before its document is handed over
// whole, so that no half receipt stays queued.
class CreatedJob {
public:
    CreatedJob(const CupsDestination& destination, int id, const std::function<void()>& whileWaiting)
        : destination_(destination), id_(id), whileWaiting_(whileWaiting)
    {
    }
    ~CreatedJob()
    {
        if (handedOver_)
            return;
        // On a connection of its own: the job's may be in the middle of a request. The failure
        // that left the job is the one to report, so a cancel that fails too stays unsaid.
        try {
            CupsConnection http(whileWaiting_);
            http.Request([&] { return cupsCancelDestJob(http.get(), destination_.dest.get(), id_); });
        } catch (const EPrinter&) {
        }
    }
    CreatedJob(const CreatedJob&) = delete;
    CreatedJob& operator=(const CreatedJob&) = delete;

    int Id() const { return id_; }
    void HandedOver() { handedOver_ = true; }

private:
    const CupsDestination& destination_;
    int id_;
    const std::function<void()>& whileWaiting_;
    bool handedOver_ = false;
};

} // namespace

void SubmitPdf(const CupsDestination& destination, const OpenedCupsDestination& opened, QIODevice& document,
               const std::function<void()>& whileWaiting)
{
    cups_dest_t* dest = destination.dest.get();
    cups_dinfo_t* info = opened.info.get();
    CupsConnection http(whileWaiting);
    int id = 0;
    if (Failed(http.Request([&] {
            return cupsCreateDestJob(http.get(), dest, info, &id, "", dest->num_options, dest->options);
        })))
        throw EPrinter(http.LastErrorString());
    CreatedJob job(destination, id, whileWaiting);

    if (http.Request([&] {
            return cupsStartDestDocument(http.get(), dest, info, job.Id(), nullptr, CUPS_FORMAT_PDF, 0, nullptr, 1);
        }) != HTTP_STATUS_CONTINUE)
        throw EPrinter(http.LastErrorString());
    document.seek(0);
    while (!document.atEnd()) {
        const QByteArray chunk = document.read(kChunkBytes);
        if (http.Request([&] { return cupsWriteRequestData(http.get(), chunk.constData(), chunk.size()); }) !=
            HTTP_STATUS_CONTINUE)
            throw EPrinter(http.LastErrorString());
    }
    if (Failed(http.Request([&] { return cupsFinishDestDocument(http.get(), dest, info); })))
        throw EPrinter(http.LastErrorString());
    job.HandedOver();
}

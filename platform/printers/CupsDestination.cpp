/*
 * Asks CUPS for the default destination, reads a destination's paper and resolution, and submits a
 * finished PDF. Each of the three calls opens its own connection and looks the destination up
 * afresh, so only the name and instance pass between them. Failures leave as EPrinter, and the
 * owning wrappers release what CUPS handed out on every path.
 */
#include "CupsDestination.h"

#include "PrinterErrors.h"

#include <cups/cups.h>

#include <cmath>
#include <memory>

namespace {

constexpr const char* NotValid = "Printer selected is not valid";
constexpr int ConnectTimeoutMs = 30000;

// One connection per request: a scheduler restarted in between costs nothing.
class Connection {
public:
    Connection()
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ConnectTimeoutMs,
                             nullptr))
    {
        if (!http_)
            throw EPrinter(cupsLastErrorString());
    }
    // Runs only after a successful connect, since a constructor that throws leaves no object to
    // destroy.
    ~Connection() { httpClose(http_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* get() const { return http_; }

private:
    http_t* http_;
};

struct DestFree {
    // A single destination is freed as an array of one.
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

struct InfoFree {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using DestInfo = std::unique_ptr<cups_dinfo_t, InfoFree>;

Dest NamedDest(const Connection& http, const CupsDestination& destination)
{
    // CUPS expects null for a destination without an instance; DefaultCupsDestination stores that
    // null as an empty string.
    const char* instance = destination.instance.empty() ? nullptr : destination.instance.c_str();
    return Dest(cupsGetNamedDest(http.get(), destination.name.c_str(), instance));
}

int VerticalDotsPerInch(ipp_attribute_t* resolution)
{
    ipp_res_t units = IPP_RES_PER_INCH;
    int vertical = 0;
    ippGetResolution(resolution, 0, &vertical, &units);
    // The horizontal value is ignored. Dots per centimetre are converted and rounded: 118 gives
    // 299.72, so 300.
    return units == IPP_RES_PER_CM ? static_cast<int>(std::lround(vertical * 2.54)) : vertical;
}

} // namespace

CupsDestination DefaultCupsDestination()
{
    const Connection http;
    const Dest dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        // A successful status or "not found" means simply that no default exists; any other status
        // is a real failure and keeps CUPS's own message.
        if (status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND)
            throw EPrinter(cupsLastErrorString());
        throw EPrinter("There is no default printer currently selected");
    }
    return {dest->name, dest->instance ? dest->instance : ""};
}

CupsPageSetup OpenCupsDestination(const CupsDestination& destination)
{
    const Connection http;
    const Dest dest = NamedDest(http, destination);
    if (!dest)
        throw EPrinter(NotValid);
    // Declared after the connection and the destination, so it is released before them.
    const DestInfo info(cupsCopyDestInfo(http.get(), dest.get()));
    cups_size_t media{};
    if (!info || !cupsGetDestMediaDefault(http.get(), dest.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &media))
        throw EPrinter(NotValid);
    ipp_attribute_t* resolution = cupsFindDestDefault(http.get(), dest.get(), info.get(), "printer-resolution");
    if (!resolution)
        throw EPrinter(NotValid);

    CupsPageSetup page;
    page.width = media.width;
    page.length = media.length;
    page.left = media.left;
    page.right = media.right;
    page.top = media.top;
    page.bottom = media.bottom;
    page.dotsPerInch = VerticalDotsPerInch(resolution);
    // The page must keep a printable area after its margins: width 7200 with 300 on each side
    // leaves 6600, or 66 mm. A resolution that could not be read stays 0 and is refused here too.
    if (page.dotsPerInch <= 0 || page.width - page.left - page.right <= 0 || page.length - page.top - page.bottom <= 0)
        throw EPrinter(NotValid);
    return page;
}

void SubmitPdf(const CupsDestination& destination, const std::string& path)
{
    const Connection http;
    const Dest dest = NamedDest(http, destination);
    if (!dest)
        throw EPrinter(cupsLastErrorString());
    // CUPS returns the job's number, and 0 when it took no job. The destination's saved options go
    // along with the file.
    if (cupsPrintFile2(http.get(), dest->name, path.c_str(), "", dest->num_options, dest->options) == 0)
        throw EPrinter(cupsLastErrorString());
}

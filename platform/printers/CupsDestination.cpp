#include "CupsDestination.h"

#include "CupsMedia.h"
#include "PrinterErrors.h"

namespace {

constexpr const char* kNotValid = "Printer selected is not valid";

// Whether the scheduler said more than "no such destination".
bool Refused(const CupsConnection& http)
{
    const ipp_status_t status = http.LastError();
    return status > IPP_STATUS_OK_CONFLICTING && status != IPP_STATUS_ERROR_NOT_FOUND;
}

} // namespace

CupsDestination DefaultCupsDestination(CupsConnection& http)
{
    // When the scheduler does not answer for a default that the user names (PRINTER,
    // lpoptions), libcups looks for it again on a connection of its own, without a bound; so
    // the scheduler is first asked on ours whether it answers at all.
    http.Request([&] {
        ippDelete(cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
        return 0;
    });
    const std::shared_ptr<cups_dest_t> dest = http.Request([&] {
        return std::shared_ptr<cups_dest_t>(cupsGetNamedDest(http.get(), nullptr, nullptr),
                                            [](cups_dest_t* d) { cupsFreeDests(1, d); });
    });
    if (!dest) {
        if (Refused(http))
            throw EPrinter(http.LastErrorString());
        throw EPrinter("There is no default printer currently selected");
    }
    return {dest};
}

OpenedCupsDestination OpenCupsDestination(CupsConnection& http, const CupsDestination& destination)
{
    // Asked by the printer URI CUPS gave for it, so that a queue since deleted is not looked
    // for elsewhere.
    const std::shared_ptr<cups_dinfo_t> info = http.Request([&] {
        return std::shared_ptr<cups_dinfo_t>(cupsCopyDestInfo(http.get(), destination.dest.get()), cupsFreeDestInfo);
    });
    if (!info)
        throw EPrinter(kNotValid);
    const std::optional<CupsPageSetup> page = DefaultPageSetup(http.get(), destination.dest.get(), info.get());
    if (!page)
        throw EPrinter(kNotValid);
    return {info, *page};
}

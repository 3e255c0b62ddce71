#pragma once
// The paper a destination prints on by default, as its description gives it.

#include "CupsDestination.h"

#include <optional>

// The user's own choice of paper for the destination (its "media" option) when there is one,
// else the destination's media-col-default with its margins, else its media-default looked up
// among its sizes; and its default resolution. Not cupsGetDestMediaDefault: for a queue whose
// sizes are borderless, libcups 2.4 gives the first size of the list instead of the default.
// Nothing when the destination reports no usable paper or resolution.
std::optional<CupsPageSetup> DefaultPageSetup(http_t* http, cups_dest_t* dest, cups_dinfo_t* info);

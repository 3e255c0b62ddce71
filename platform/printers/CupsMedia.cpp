/*
 * Reduces what CUPS tells about a destination to one page setup, or to nothing. DefaultMedia
 * settles on a paper, read from a media-col collection or looked up by name, and
 * VerticalDotsPerInch gives the resolution. A missing piece travels up as an empty optional, so
 * DefaultPageSetup never returns a setup that is only partly filled.
 */
#include "CupsMedia.h"

#include <cmath>

namespace {

// In hundredths of a millimetre, as both media-col and cups_size_t give them, so neither source is
// converted. Filled by position: keep the order of the fields.
struct Media {
    int width, length, left, right, top, bottom;
};

// The optional keeps a margin of 0, which borderless paper has, apart from a margin that is not
// reported.
std::optional<int> Integer(ipp_t* collection, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute ? std::optional<int>(ippGetInteger(attribute, 0)) : std::nullopt;
}

// A media-col value with its size and all four margins.
std::optional<Media> FromCollection(ipp_attribute_t* mediaCol)
{
    ipp_t* col = ippGetCollection(mediaCol, 0);
    ipp_attribute_t* sizeAttribute = col ? ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    ipp_t* size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    if (!size)
        return std::nullopt;
    const std::optional<int> values[] = {Integer(size, "x-dimension"),       Integer(size, "y-dimension"),
                                         Integer(col, "media-left-margin"),  Integer(col, "media-right-margin"),
                                         Integer(col, "media-top-margin"),   Integer(col, "media-bottom-margin")};
    // One missing value rejects the collection, and DefaultMedia then goes on to the "media"
    // default.
    for (const std::optional<int>& value : values)
        if (!value)
            return std::nullopt;
    return Media{*values[0], *values[1], *values[2], *values[3], *values[4], *values[5]};
}

std::optional<Media> ByName(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const char* name)
{
    cups_size_t size{};
    if (!name || !cupsGetDestMediaByName(http, dest, info, name, CUPS_MEDIA_FLAGS_DEFAULT, &size))
        return std::nullopt;
    return Media{size.width, size.length, size.left, size.right, size.top, size.bottom};
}

std::optional<Media> DefaultMedia(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    // The user's choice is final: if its name is not found, the result is empty and no default
    // takes its place.
    if (const char* chosen = cupsGetOption("media", dest->num_options, dest->options))
        return ByName(http, dest, info, chosen);
    if (ipp_attribute_t* mediaCol = cupsFindDestDefault(http, dest, info, "media-col"))
        if (const std::optional<Media> media = FromCollection(mediaCol))
            return media;
    ipp_attribute_t* media = cupsFindDestDefault(http, dest, info, "media");
    return ByName(http, dest, info, media ? ippGetString(media, 0, nullptr) : nullptr);
}

// Rounded, not cut: 118 dots per centimetre make 299.72, so 300 per inch. The horizontal
// resolution is not used.
int VerticalDotsPerInch(ipp_attribute_t* resolution)
{
    ipp_res_t units = IPP_RES_PER_INCH;
    int vertical = 0;
    ippGetResolution(resolution, 0, &vertical, &units);
    return units == IPP_RES_PER_CM ? static_cast<int>(std::lround(vertical * 2.54)) : vertical;
}

} // namespace

std::optional<CupsPageSetup> DefaultPageSetup(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    const std::optional<Media> media = DefaultMedia(http, dest, info);
    ipp_attribute_t* resolution = cupsFindDestDefault(http, dest, info, "printer-resolution");
    if (!media || !resolution)
        return std::nullopt;
    const CupsPageSetup page{media->width, media->length, media->left,          media->right,
                             media->top,   media->bottom, VerticalDotsPerInch(resolution)};
    // Margins must leave something to print on: a width of 8000 with 4000 on either side leaves 0
    // and is refused.
    if (page.dotsPerInch <= 0 || page.width - page.left - page.right <= 0 || page.length - page.top - page.bottom <= 0)
        return std::nullopt;
    return page;
}

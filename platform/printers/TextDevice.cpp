#include "TextDevice.h"

#include "AnsiText.h"

#include <vector>

namespace {

constexpr char kCarriageReturn = '\r', kLineFeed = '\n', kFormFeed = '\f', kTab = '\t';

// A line with text is as tall as its tallest text and this many pixels more.
constexpr int kLineSpacing = 2;
// A tab moves on by at least this many pixels, to a stop every so many average characters.
constexpr int kLeastTabAdvance = 2;
constexpr int kTabStopCharacters = 8;

// Where each character of `run` ends; a double-byte character counts as one.
std::vector<std::size_t> CharacterEnds(const AnsiString& run)
{
    std::vector<std::size_t> ends;
    for (std::size_t pos = 0; pos < run.size(); pos += AnsiCharLength(run, pos))
        ends.push_back(pos + AnsiCharLength(run, pos));
    return ends;
}

} // namespace

TextDevice::TextDevice(PrintSurface& surface)
    : surface_(surface), pageWidth_(surface.PageWidth()), pageHeight_(surface.PageHeight())
{
}

void TextDevice::Draw(std::string_view piece)
{
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c != kCarriageReturn && c != kLineFeed && c != kFormFeed && c != kTab)
            continue;
        DrawRun(piece.substr(runStart, i - runStart));
        runStart = i + 1;
        if (c == kLineFeed)
            NewLine();
        else if (c == kFormFeed)
            NewPage();
        else if (c == kTab)
            Tab();
    }
    DrawRun(piece.substr(runStart));
}

void TextDevice::DrawRun(std::string_view text)
{
    AnsiString run(text);
    while (!run.empty()) {
        const std::vector<std::size_t> ends = CharacterEnds(run);
        std::size_t kept = ends.size();
        TextExtent extent = surface_.Measure(run);
        // A character wider than the whole page keeps a line of its own, clipped, instead
        // of being carried from line to line for ever.
        const std::size_t least = x_ == 0 ? 1 : 0;
        while (kept > least && x_ + extent.width > pageWidth_) {
            --kept;
            extent = kept > 0 ? surface_.Measure(std::string_view(run).substr(0, ends[kept - 1])) : TextExtent{};
        }
        const std::size_t keptBytes = kept > 0 ? ends[kept - 1] : 0;
        if (keptBytes > 0) {
            if (extent.height > lineHeight_)
                lineHeight_ = extent.height + kLineSpacing;
            surface_.TextOut(x_, y_, std::string_view(run).substr(0, keptBytes));
        }
        if (keptBytes == run.size()) {
            x_ += extent.width;
            return;
        }
        NewLine();
        run.erase(0, keptBytes);
    }
}

void TextDevice::Tab()
{
    const int stop = kTabStopCharacters * surface_.AverageCharWidth();
    x_ = (x_ + kLeastTabAdvance + stop - 1) / stop * stop;
    if (x_ > pageWidth_)
        NewLine();
}

void TextDevice::NewLine()
{
    x_ = 0;
    // A line on which nothing was drawn still moves down by one character cell.
    y_ += lineHeight_ != 0 ? lineHeight_ : surface_.CellHeight();
    if (y_ > pageHeight_ - 2 * lineHeight_)
        NewPage();
    // Cleared only now, since the bottom test above needs the finished line's height.
    lineHeight_ = 0;
}

void TextDevice::NewPage()
{
    x_ = 0;
    y_ = 0;
    surface_.NewPage();
}

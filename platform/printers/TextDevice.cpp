/*
 * Lays text out on a surface, keeping the pen position and line height between pieces so that one
 * line can be built from several. Draw cuts a piece at control bytes; DrawRun wraps what lies
 * between them, and a new line that comes too near the bottom starts a new page.
 */
#include "TextDevice.h"

#include "AnsiText.h"

#include <vector>

namespace {

constexpr char CR = '\r', LF = '\n', FF = '\f', TAB = '\t';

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
        if (c != CR && c != LF && c != FF && c != TAB)
            continue;
        // The text before a control byte is drawn first, as the byte may move the pen. CR does no
        // more than this and leaves x where it is.
        DrawRun(piece.substr(runStart, i - runStart));
        runStart = i + 1;
        if (c == LF)
            NewLine();
        else if (c == FF)
            NewPage();
        else if (c == TAB)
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
        // Drops characters from the end until the run fits. With 100 pixels of page, x at 40 and
        // ten characters of 10, six stay and four go to the next line. Away from the left edge
        // even none may stay.
        while (kept > least && x_ + extent.width > pageWidth_) {
            --kept;
            extent = kept > 0 ? surface_.Measure(std::string_view(run).substr(0, ends[kept - 1])) : TextExtent{};
        }
        const std::size_t keptBytes = kept > 0 ? ends[kept - 1] : 0;
        if (keptBytes > 0) {
            if (extent.height > lineHeight_)
                lineHeight_ = extent.height + 2;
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
    const int stop = 8 * surface_.AverageCharWidth();
    // Leaves a gap of at least two pixels: with stops every 48, x = 46 goes to 48 but x = 47 goes
    // to 96.
    x_ = (x_ + 2 + stop - 1) / stop * stop;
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

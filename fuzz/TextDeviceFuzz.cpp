// The printer's text device fed arbitrary statements in arbitrary font metrics, through a text
// file so that the 128-byte pieces are the real ones. It must come to an end; every byte
// handed over is drawn or is one of the four control bytes; no text is drawn outside the
// page, but a single character wider than the whole line, at its left edge.
//
// The metrics come from the input: the page, the widths of the characters (by their first
// byte), the average width for the tab stops (at least 1: every font has one), the height
// of the text, changed between statements as a font size change does, and of the cell.

#include "AnsiText.h"
#include "TextDevice.h"
#include "TextFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

class FuzzedSurface : public PrintSurface {
public:
    explicit FuzzedSurface(FuzzedDataProvider& input)
        : width_(input.ConsumeIntegralInRange(1, 4000)),
          height_(input.ConsumeIntegralInRange(1, 4000)),
          averageWidth_(input.ConsumeIntegralInRange(1, 200)),
          cellHeight_(input.ConsumeIntegralInRange(0, 300))
    {
        for (int& w : widths_)
            w = input.ConsumeIntegralInRange(0, 500);
    }

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    TextExtent Measure(std::string_view text) override { return {Width(text), textHeight}; }
    int AverageCharWidth() override { return averageWidth_; }
    int CellHeight() override { return cellHeight_; }
    void NewPage() override {}

    void TextOut(int x, int y, std::string_view text) override
    {
        const AnsiString run(text);
        const bool oneCharacter = !run.empty() && static_cast<std::size_t>(AnsiCharLength(run, 0)) == run.size();
        const bool onThePage = x >= 0 && y >= 0 && y <= height_ && x + Width(text) <= width_;
        if (run.empty() || (!onThePage && !(oneCharacter && x == 0 && y >= 0 && y <= height_)))
            std::abort();
        drawn += run;
    }

    int textHeight = 0;
    std::string drawn;

private:
    int Width(std::string_view text) const
    {
        const AnsiString run(text);
        int width = 0;
        for (std::size_t pos = 0; pos < run.size(); pos += AnsiCharLength(run, pos))
            width += widths_[static_cast<unsigned char>(run[pos]) % widths_.size()];
        return width;
    }

    int width_;
    int height_;
    int averageWidth_;
    int cellHeight_;
    std::array<int, 16> widths_{};
};

class SurfaceDevice : public TextFileDevice {
public:
    explicit SurfaceDevice(PrintSurface& surface) : device_(surface) {}
    void Draw(std::string_view piece) override { device_.Draw(piece); }
    void End() override {}

private:
    TextDevice device_;
};

bool IsControl(char c)
{
    return c == '\r' || c == '\n' || c == '\f' || c == '\t';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    FuzzedSurface surface(input);
    TextFile prn;
    AssignDevice(prn, [&surface] { return std::make_unique<SurfaceDevice>(surface); });
    Rewrite(prn);

    std::string handed;
    while (input.remaining_bytes() > 0) {
        switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const std::string text = input.ConsumeRandomLengthString(400);
            Write(prn, {text});
            handed += text;
            break;
        }
        case 1: {
            const std::string text = input.ConsumeRandomLengthString(400);
            WriteLn(prn, {text});
            handed += text + "\r\n";
            break;
        }
        case 2: {
            const std::string first = input.ConsumeRandomLengthString(200);
            const std::string second = input.ConsumeRandomLengthString(200);
            Write(prn, {first, second});
            handed += first + second;
            break;
        }
        default:
            surface.textHeight = input.ConsumeIntegralInRange(0, 300);
        }
    }
    CloseFile(prn);

    std::string text;
    for (char c : handed)
        if (!IsControl(c))
            text += c;
    if (surface.drawn != text)
        std::abort();
    return 0;
}

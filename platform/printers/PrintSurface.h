#pragma once
// What the text device draws on: a page of device pixels measured and written in the
// printer font as it is at the moment of the call.

#include <string_view>

struct TextExtent {
    int width = 0;
    int height = 0;
};

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // The printable area, in device pixels.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    // Texts are code page 936 bytes.
    virtual TextExtent Measure(std::string_view text) = 0;
    virtual int AverageCharWidth() = 0;
    // Height of the font's character cell.
    virtual int CellHeight() = 0;
    // (x, y) is the top-left corner of the text's cell.
    virtual void TextOut(int x, int y, std::string_view text) = 0;

    // Ends the page and starts the next one.
    virtual void NewPage() = 0;
};
